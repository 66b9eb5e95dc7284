# Generated sources of libferrix. Each data family has its own fragment here,
# included below, that appends to FERRIX_GENERATED.
set(FERRIX_GEN_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${FERRIX_GEN_DIR}/include)
file(GLOB FERRIX_DATA_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM FERRIX_DATA_FRAGMENTS ${CMAKE_CURRENT_LIST_FILE})
foreach(fragment IN LISTS FERRIX_DATA_FRAGMENTS)
  include(${fragment})
endforeach()
