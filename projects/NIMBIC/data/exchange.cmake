# Tables of the settings exchange: the default items of the special pages.
set(EXCHANGE_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/exchange)
set(EXCHANGE_GEN ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_setting_tables.py)
set(EXCHANGE_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

add_custom_command(
  OUTPUT ${EXCHANGE_OUT}/special_page_defaults.inc
  COMMAND ${Python3_EXECUTABLE} ${EXCHANGE_GEN} special-pages
    --nimbic-table ${EXCHANGE_DATA}/nimbic_items.txt
    --psd-table ${EXCHANGE_DATA}/psd_items.txt
    --defaults ${EXCHANGE_DATA}/special_page_defaults.tsv
    --defaults-out ${EXCHANGE_OUT}/special_page_defaults.inc
  DEPENDS ${EXCHANGE_GEN} ${CMAKE_CURRENT_SOURCE_DIR}/tools/generate_vocabulary.py
    ${EXCHANGE_DATA}/nimbic_items.txt ${EXCHANGE_DATA}/psd_items.txt
    ${EXCHANGE_DATA}/special_page_defaults.tsv
  COMMENT "Generating the special-page defaults"
  VERBATIM)
list(APPEND NIMBIC_GENERATED ${EXCHANGE_OUT}/special_page_defaults.inc)
