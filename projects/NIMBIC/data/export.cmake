# Value tables of the job-ticket export, one fragment per table file.
set(EXPORT_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/export)
set(EXPORT_GEN ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_export_tables.py)

foreach(table media finishing layout marks sides)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/data/export_${table}.tsv)
  add_custom_command(
    OUTPUT ${EXPORT_OUT}/export_${table}.inc
    COMMAND ${Python3_EXECUTABLE} ${EXPORT_GEN} ${source} ${EXPORT_OUT}/export_${table}.inc
    DEPENDS ${EXPORT_GEN} ${source}
    COMMENT "Generating the export ${table} tables"
    VERBATIM)
  list(APPEND NIMBIC_GENERATED ${EXPORT_OUT}/export_${table}.inc)
endforeach()
