# Data tables of data/ turned into sources by the generators of tools/. Each
# part keeps its rules in a file of its own.
include(${CMAKE_CURRENT_LIST_DIR}/convtools.cmake)
