include(CMakePackageConfigHelpers)

# project_install_library(<target> <pkg-name> <description>
#   [REQUIRES <pc-module>...] [REQUIRES_PRIVATE <pc-module>...] [LIBS_PRIVATE <flag>...])
# Installs a shared library with the project's version in its file name and
# a pkg-config file. REQUIRES: what the installed headers include from or a
# client links with the library; REQUIRES_PRIVATE and LIBS_PRIVATE: what the
# library itself links, for `pkg-config --static`.
function(project_install_library target pcname description)
  cmake_parse_arguments(I "" "" "REQUIRES;REQUIRES_PRIVATE;LIBS_PRIVATE" ${ARGN})
  # Installed, the library finds the project's other libraries beside it.
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} EXPORT velacrest-driver-targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(PC_NAME ${pcname})
  set(PC_DESCRIPTION "${description}")
  list(JOIN I_REQUIRES " " PC_REQUIRES)
  list(JOIN I_REQUIRES_PRIVATE " " PC_REQUIRES_PRIVATE)
  list(JOIN I_LIBS_PRIVATE " " PC_LIBS_PRIVATE)
  set(PC_LIB ${target})
  set(PC_VERSION ${PROJECT_VERSION})
  # The prefix from the file's own folder, so that the installed tree moves;
  # a library folder given as an absolute path fixes the prefix instead.
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  else()
    file(RELATIVE_PATH PC_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
    string(REGEX REPLACE "/$" "" PC_PREFIX "\${pcfiledir}/${PC_PREFIX}")
  endif()
  set(PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
  set(PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
  foreach(dir PC_LIBDIR PC_INCLUDEDIR)
    if(NOT IS_ABSOLUTE "${${dir}}")
      set(${dir} "\${prefix}/${${dir}}")
    endif()
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${pcname}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pcname}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# project_install_program(<target>): an installed executable that finds the
# project's libraries from where it is installed.
function(project_install_program target)
  file(RELATIVE_PATH libdir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# project_install_headers(<pkg-name> <dir>): public headers of one library.
function(project_install_headers pcname dir)
  install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${pcname}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp")
endfunction()

# The CMake package that carries every installed library.
function(project_install_package)
  install(EXPORT velacrest-driver-targets NAMESPACE velacrest::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/velacrest-driver)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/velacrest-driver-config.cmake.in
    ${PROJECT_BINARY_DIR}/velacrest-driver-config.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/velacrest-driver)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/velacrest-driver-config-version.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/velacrest-driver-config.cmake
    ${PROJECT_BINARY_DIR}/velacrest-driver-config-version.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/velacrest-driver)
endfunction()
