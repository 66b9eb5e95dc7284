# Keyword tables, string-pair tables and the value map:
# keywords.tsv, string_pairs.tsv, value_map.tsv -> keyword_tables.h/.cpp, value_map.cpp
set(SHEAF_KEYWORD_GENERATOR ${PROJECT_SOURCE_DIR}/sheaf/tools/gen_keywords.py)
set(SHEAF_KEYWORD_HEADER ${PROJECT_SOURCE_DIR}/sheaf/include/sheaf_keywords.h)
set(SHEAF_KEYWORD_DATA
  ${CMAKE_CURRENT_LIST_DIR}/keywords.tsv
  ${CMAKE_CURRENT_LIST_DIR}/string_pairs.tsv
  ${CMAKE_CURRENT_LIST_DIR}/value_map.tsv)
set(SHEAF_KEYWORD_OUTPUTS ${SHEAF_GEN_DIR}/keyword_tables.h ${SHEAF_GEN_DIR}/keyword_tables.cpp
  ${SHEAF_GEN_DIR}/value_map.cpp)
add_custom_command(OUTPUT ${SHEAF_KEYWORD_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${SHEAF_KEYWORD_GENERATOR}
    --keywords ${CMAKE_CURRENT_LIST_DIR}/keywords.tsv
    --string-pairs ${CMAKE_CURRENT_LIST_DIR}/string_pairs.tsv
    --value-map ${CMAKE_CURRENT_LIST_DIR}/value_map.tsv
    --header ${SHEAF_KEYWORD_HEADER}
    --out-dir ${SHEAF_GEN_DIR}
  DEPENDS ${SHEAF_KEYWORD_DATA} ${SHEAF_KEYWORD_GENERATOR} ${SHEAF_KEYWORD_HEADER}
  COMMENT "Generating keyword tables and value map"
  VERBATIM)
list(APPEND SHEAF_GENERATED ${SHEAF_KEYWORD_OUTPUTS})
