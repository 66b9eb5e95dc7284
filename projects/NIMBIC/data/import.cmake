# Tables of the import: media, tray and size lookups.
set(IMPORT_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/import)
set(IMPORT_GEN ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_import_tables.py)
set(IMPORT_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

foreach(table lookups sizes)
  if(table STREQUAL "lookups")
    set(source ${IMPORT_DATA}/import_lookups.tsv)
  else()
    set(source ${IMPORT_DATA}/paper_sizes.tsv)
  endif()
  add_custom_command(
    OUTPUT ${IMPORT_OUT}/import_${table}.inc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${IMPORT_OUT}
    COMMAND ${Python3_EXECUTABLE} ${IMPORT_GEN} ${table} ${source} ${IMPORT_OUT}/import_${table}.inc
    DEPENDS ${IMPORT_GEN} ${source}
    COMMENT "Generating the import ${table} table"
    VERBATIM)
  list(APPEND NIMBIC_GENERATED ${IMPORT_OUT}/import_${table}.inc)
endforeach()
