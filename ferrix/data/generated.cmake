# Sources that the build generates from the tables of this directory, each
# part with its rules in a file of its own.
include(${CMAKE_CURRENT_LIST_DIR}/devcap.cmake)
