# The media catalog's value tables: mc_value_tables.tsv -> MCValueTables.cpp.
set(DIALOGEXT_MC_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_mc_tables.py)
set(DIALOGEXT_MC_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/MCValueTables.cpp)
add_custom_command(OUTPUT ${DIALOGEXT_MC_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${DIALOGEXT_MC_GENERATOR}
    --data ${CMAKE_CURRENT_LIST_DIR}/mc_value_tables.tsv --source ${DIALOGEXT_MC_OUTPUT}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/mc_value_tables.tsv ${DIALOGEXT_MC_GENERATOR}
  COMMENT "Generating the media catalog's value tables"
  VERBATIM)
list(APPEND DIALOGEXT_GENERATED ${DIALOGEXT_MC_OUTPUT})
