# Enumeration and constant classes: enumerations.tsv -> <Class>.h and <Class>.cpp.
set(FERRIX_ENUM_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_enumerations.py)
set(FERRIX_ENUM_ARGS --data ${CMAKE_CURRENT_LIST_DIR}/enumerations.tsv
  --include-dir ${FERRIX_GEN_DIR}/include --source-dir ${FERRIX_GEN_DIR})
execute_process(COMMAND ${Python3_EXECUTABLE} ${FERRIX_ENUM_GENERATOR} ${FERRIX_ENUM_ARGS} --list
  OUTPUT_VARIABLE FERRIX_ENUM_OUTPUTS OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/enumerations.tsv)
add_custom_command(OUTPUT ${FERRIX_ENUM_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${FERRIX_ENUM_GENERATOR} ${FERRIX_ENUM_ARGS}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/enumerations.tsv ${FERRIX_ENUM_GENERATOR}
    ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_common.py
  COMMENT "Generating the libferrix enumerations"
  VERBATIM)
list(APPEND FERRIX_GENERATED ${FERRIX_ENUM_OUTPUTS})
