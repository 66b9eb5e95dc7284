# Sources that the build generates from the tables of this directory; each
# part keeps its rules in a file of its own.
include(${CMAKE_CURRENT_LIST_DIR}/vocabulary.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/convtools.cmake)
