# Tables of the conversion tools: font names and media-catalog values.
set(CONVTOOLS_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/convtools)
set(CONVTOOLS_GEN ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_convtools.py)
set(CONVTOOLS_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

add_custom_command(
  OUTPUT ${CONVTOOLS_OUT}/font_pairs.inc
  COMMAND ${Python3_EXECUTABLE} ${CONVTOOLS_GEN} fonts
    ${CONVTOOLS_DATA}/font_names.tsv ${CONVTOOLS_OUT}/font_pairs.inc
  DEPENDS ${CONVTOOLS_GEN} ${CONVTOOLS_DATA}/font_names.tsv
  COMMENT "Generating the font-name table"
  VERBATIM)
list(APPEND NIMBIC_GENERATED ${CONVTOOLS_OUT}/font_pairs.inc)

set(CONVTOOLS_CATALOG_DATA
  ${CONVTOOLS_DATA}/media_catalog_keys.tsv
  ${CONVTOOLS_DATA}/media_catalog_values.tsv
  ${CONVTOOLS_DATA}/media_catalog_ranges.tsv)
add_custom_command(
  OUTPUT ${CONVTOOLS_OUT}/media_catalog_keys.inc ${CONVTOOLS_OUT}/media_catalog_tables.inc
  COMMAND ${Python3_EXECUTABLE} ${CONVTOOLS_GEN} catalog ${CONVTOOLS_CATALOG_DATA}
    ${CONVTOOLS_OUT}/media_catalog_keys.inc ${CONVTOOLS_OUT}/media_catalog_tables.inc
  DEPENDS ${CONVTOOLS_GEN} ${CONVTOOLS_CATALOG_DATA}
  COMMENT "Generating the media-catalog tables"
  VERBATIM)
list(APPEND NIMBIC_GENERATED
  ${CONVTOOLS_OUT}/media_catalog_keys.inc ${CONVTOOLS_OUT}/media_catalog_tables.inc)
