# The named texts: constants.tsv -> Constants.h (public) and Constants.cpp.
set(FERRIX_CONSTANTS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_constants.py)
set(FERRIX_CONSTANTS_OUTPUTS ${FERRIX_GEN_DIR}/include/Constants.h ${FERRIX_GEN_DIR}/Constants.cpp)
add_custom_command(OUTPUT ${FERRIX_CONSTANTS_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${FERRIX_CONSTANTS_GENERATOR}
    --data ${CMAKE_CURRENT_LIST_DIR}/constants.tsv
    --header ${FERRIX_GEN_DIR}/include/Constants.h
    --source ${FERRIX_GEN_DIR}/Constants.cpp
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/constants.tsv ${FERRIX_CONSTANTS_GENERATOR}
    ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_common.py
  COMMENT "Generating the libferrix constants"
  VERBATIM)
list(APPEND FERRIX_GENERATED ${FERRIX_CONSTANTS_OUTPUTS})
