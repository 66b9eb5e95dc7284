# The vocabulary's load order as a client sees it: a shared library whose
# static initialiser copies constants, and a test program that links it and
# logs the process's allocations from the first one on. Kept apart from
# nimbic_tests because the program replaces the global operator new.
add_library(nimbic_vocabulary_reader SHARED
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/vocabulary_reader_library.cpp)
project_target(nimbic_vocabulary_reader)
target_link_libraries(nimbic_vocabulary_reader PUBLIC nimbic)

project_add_test(nimbic_vocabulary_load_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/vocabulary_load_order.cpp
  LIBS nimbic_vocabulary_reader nimbic)
target_include_directories(nimbic_vocabulary_load_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
