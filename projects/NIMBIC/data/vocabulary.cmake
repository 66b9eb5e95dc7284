# The setting vocabularies: each table becomes a public header declaring its
# constants, the source defining them and a manifest that only the tests read.
set(_vocabulary_generator ${CMAKE_CURRENT_SOURCE_DIR}/tools/generate_vocabulary.py)
set(_vocabulary_out ${CMAKE_CURRENT_BINARY_DIR}/generated)
# Made now so that the install rules see the public header directory.
file(MAKE_DIRECTORY ${_vocabulary_out}/include)

foreach(_vocabulary IN ITEMS nimbic psd)
  if(_vocabulary STREQUAL "nimbic")
    set(_unit NimbicItemDefinition)
  else()
    set(_unit VarnholtPsd)
  endif()
  set(_table ${CMAKE_CURRENT_LIST_DIR}/${_vocabulary}_items.txt)
  set(_header ${_vocabulary_out}/include/${_unit}.h)
  set(_source ${_vocabulary_out}/${_unit}.cpp)
  set(_manifest ${_vocabulary_out}/${_vocabulary}_vocabulary_manifest.inc)
  add_custom_command(
    OUTPUT ${_header} ${_source} ${_manifest}
    COMMAND ${Python3_EXECUTABLE} ${_vocabulary_generator}
      --vocabulary ${_vocabulary} --table ${_table}
      --header ${_header} --source ${_source} --manifest ${_manifest}
    DEPENDS ${_table} ${_vocabulary_generator}
    COMMENT "Generating the ${_vocabulary} item vocabulary"
    VERBATIM)
  # GCC's points-to analysis grows with the square of the objects that one
  # function touches, and the vocabulary's initialiser touches thousands.
  set_source_files_properties(${_source} PROPERTIES
    COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-fno-tree-pta>")
  list(APPEND NIMBIC_GENERATED ${_source} ${_header} ${_manifest})
endforeach()

if(BUILD_TESTING)
  include(${CMAKE_CURRENT_SOURCE_DIR}/tests/vocabulary_load.cmake)
endif()
