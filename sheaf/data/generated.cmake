# Generated sources of libsheaf. Each data family has its own file here,
# included below, that appends to SHEAF_GENERATED.
set(SHEAF_GEN_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${SHEAF_GEN_DIR})
file(GLOB SHEAF_DATA_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM SHEAF_DATA_FRAGMENTS ${CMAKE_CURRENT_LIST_FILE})
foreach(fragment IN LISTS SHEAF_DATA_FRAGMENTS)
  include(${fragment})
endforeach()
