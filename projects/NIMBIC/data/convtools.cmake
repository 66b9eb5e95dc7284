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
