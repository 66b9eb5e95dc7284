# Sources that the build generates from the tables of this directory.
include(${CMAKE_CURRENT_LIST_DIR}/vocabulary.cmake)
