# The capability table, the validation name lists and the writer's
# object-type table of the capability model, made into sources by tools/gen_devcap_tables.py.
set(DEVCAP_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/devcap)
set(DEVCAP_GEN ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_devcap_tables.py)
set(DEVCAP_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

add_custom_command(
  OUTPUT ${DEVCAP_OUT}/devcap_table.cpp ${DEVCAP_OUT}/devcap_names.cpp
    ${DEVCAP_OUT}/devcap_object_types.cpp ${DEVCAP_OUT}/devcap_catalog.cpp
    ${DEVCAP_OUT}/devcap_dispatch.cpp ${DEVCAP_OUT}/devcap_write_dispatch.cpp
  COMMAND ${Python3_EXECUTABLE} ${DEVCAP_GEN}
    --table ${DEVCAP_DATA}/devcap_capabilities.tsv
    --names ${DEVCAP_DATA}/devcap_validation.txt
    --table-out ${DEVCAP_OUT}/devcap_table.cpp
    --names-out ${DEVCAP_OUT}/devcap_names.cpp
    --object-types ${DEVCAP_DATA}/devcap_object_types.tsv
    --object-types-out ${DEVCAP_OUT}/devcap_object_types.cpp
    --catalog ${DEVCAP_DATA}/devcap_catalog.tsv
    --catalog-out ${DEVCAP_OUT}/devcap_catalog.cpp
    --dispatch ${DEVCAP_DATA}/devcap_dispatch.tsv
    --dispatch-out ${DEVCAP_OUT}/devcap_dispatch.cpp
    --write-dispatch ${DEVCAP_DATA}/devcap_write_dispatch.tsv
    --write-dispatch-out ${DEVCAP_OUT}/devcap_write_dispatch.cpp
  DEPENDS ${DEVCAP_GEN} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_common.py ${DEVCAP_DATA}/devcap_capabilities.tsv ${DEVCAP_DATA}/devcap_validation.txt
    ${DEVCAP_DATA}/devcap_object_types.tsv ${DEVCAP_DATA}/devcap_catalog.tsv ${DEVCAP_DATA}/devcap_dispatch.tsv
    ${DEVCAP_DATA}/devcap_write_dispatch.tsv
  COMMENT "Generating the capability table and validation name lists"
  VERBATIM)
list(APPEND FERRIX_GENERATED ${DEVCAP_OUT}/devcap_table.cpp ${DEVCAP_OUT}/devcap_names.cpp
  ${DEVCAP_OUT}/devcap_object_types.cpp ${DEVCAP_OUT}/devcap_catalog.cpp ${DEVCAP_OUT}/devcap_dispatch.cpp
  ${DEVCAP_OUT}/devcap_write_dispatch.cpp)
# The tests read the table text itself to check its rows, the write
# dispatch to count its lines, and call the writer routines as it does.
list(APPEND FERRIX_TEST_GENERATED ${DEVCAP_OUT}/devcap_table.cpp ${DEVCAP_OUT}/devcap_write_dispatch.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/devcap/codec/FamilyWriters.cpp)
