# Tables of the keyword conversion: the item-name map and the item value map,
# as rows of references to the vocabulary constants.
set(KEYWORDS_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/keywords)
set(KEYWORDS_GEN ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_setting_tables.py)
set(KEYWORDS_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

add_custom_command(
  OUTPUT ${KEYWORDS_OUT}/item_name_pairs.inc ${KEYWORDS_OUT}/item_value_rows.inc
  COMMAND ${Python3_EXECUTABLE} ${KEYWORDS_GEN} keywords
    --nimbic-table ${KEYWORDS_DATA}/nimbic_items.txt
    --psd-table ${KEYWORDS_DATA}/psd_items.txt
    --names ${KEYWORDS_DATA}/item_names.tsv
    --values ${KEYWORDS_DATA}/item_values.tsv
    --names-out ${KEYWORDS_OUT}/item_name_pairs.inc
    --values-out ${KEYWORDS_OUT}/item_value_rows.inc
  DEPENDS ${KEYWORDS_GEN} ${CMAKE_CURRENT_SOURCE_DIR}/tools/generate_vocabulary.py
    ${KEYWORDS_DATA}/nimbic_items.txt ${KEYWORDS_DATA}/psd_items.txt
    ${KEYWORDS_DATA}/item_names.tsv ${KEYWORDS_DATA}/item_values.tsv
  COMMENT "Generating the keyword conversion tables"
  VERBATIM)
list(APPEND NIMBIC_GENERATED ${KEYWORDS_OUT}/item_name_pairs.inc ${KEYWORDS_OUT}/item_value_rows.inc)
