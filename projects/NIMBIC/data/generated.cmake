# Sources that the build generates from the tables of this directory, each
# part with its rules in a file of its own. The vocabularies come first: the
# other tables refer to their constants.
include(${CMAKE_CURRENT_LIST_DIR}/vocabulary.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/convtools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/keywords.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/exchange.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/import.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/export.cmake)
