# Attribute-info tables: data/attributes/<table>.tsv -> <table>.h/.cpp
file(GLOB SHEAF_ATTR_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/attributes/*.tsv)
set(SHEAF_ATTR_GENERATOR ${PROJECT_SOURCE_DIR}/sheaf/tools/gen_attr_tables.py)
foreach(tsv IN LISTS SHEAF_ATTR_TABLES)
  get_filename_component(table ${tsv} NAME_WE)
  set(out_h ${SHEAF_GEN_DIR}/${table}.h)
  set(out_cpp ${SHEAF_GEN_DIR}/${table}.cpp)
  add_custom_command(OUTPUT ${out_h} ${out_cpp}
    COMMAND ${Python3_EXECUTABLE} ${SHEAF_ATTR_GENERATOR} ${SHEAF_GEN_DIR} ${tsv}
    DEPENDS ${tsv} ${SHEAF_ATTR_GENERATOR}
    COMMENT "Generating attribute table ${table}")
  list(APPEND SHEAF_GENERATED ${out_h} ${out_cpp})
endforeach()
