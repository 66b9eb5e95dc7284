include(CMakePackageConfigHelpers)

# project_install_library(<target> <pkg-name> <description> [REQUIRES <pc-requires>])
# Installs a library with its public headers and a pkg-config file.
function(project_install_library target pcname description)
  cmake_parse_arguments(I "" "REQUIRES" "" ${ARGN})
  install(TARGETS ${target} EXPORT velacrest-driver-targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${pcname})
  set(PC_NAME ${pcname})
  set(PC_DESCRIPTION "${description}")
  set(PC_REQUIRES "${I_REQUIRES}")
  set(PC_LIB ${target})
  set(PC_VERSION ${PROJECT_VERSION})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${pcname}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pcname}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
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
