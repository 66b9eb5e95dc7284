# The FERRIX attribute table: ferrix_attributes.tsv -> ferrix_table.cpp.
set(FERRIX_TABLE_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_ferrix_table.py)
add_custom_command(OUTPUT ${FERRIX_GEN_DIR}/ferrix_table.cpp
  COMMAND ${Python3_EXECUTABLE} ${FERRIX_TABLE_GENERATOR}
    --data ${CMAKE_CURRENT_LIST_DIR}/ferrix_attributes.tsv
    --out ${FERRIX_GEN_DIR}/ferrix_table.cpp
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ferrix_attributes.tsv ${FERRIX_TABLE_GENERATOR}
    ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_common.py
  COMMENT "Generating the FERRIX attribute table"
  VERBATIM)
list(APPEND FERRIX_GENERATED ${FERRIX_GEN_DIR}/ferrix_table.cpp)
