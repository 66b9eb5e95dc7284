# Test support of the previews: the pictures the preview tests keep, and a
# tiny symbol font made with fontTools (skipped when no python has it).
set(DIALOGEXT_PICTURES_DIR ${PROJECT_BINARY_DIR}/pictures)
file(MAKE_DIRECTORY ${DIALOGEXT_PICTURES_DIR})
target_compile_definitions(dialogext_tests PRIVATE DIALOGEXT_PICTURES_DIR="${DIALOGEXT_PICTURES_DIR}")

set(DIALOGEXT_FONT_PYTHON "")
foreach(py IN ITEMS ${Python3_EXECUTABLE} /usr/bin/python3)
  execute_process(COMMAND ${py} -c "import fontTools" RESULT_VARIABLE font_rc OUTPUT_QUIET ERROR_QUIET)
  if(font_rc EQUAL 0)
    set(DIALOGEXT_FONT_PYTHON ${py})
    break()
  endif()
endforeach()
if(DIALOGEXT_FONT_PYTHON)
  set(DIALOGEXT_SYMBOL_FONT ${CMAKE_CURRENT_BINARY_DIR}/fonts/PreviewSymbols.ttf)
  add_custom_command(OUTPUT ${DIALOGEXT_SYMBOL_FONT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
    COMMAND ${DIALOGEXT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/make_symbol_font.py
      ${DIALOGEXT_SYMBOL_FONT}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/make_symbol_font.py
    COMMENT "Making the symbol test font")
  add_custom_target(dialogext_symbol_font DEPENDS ${DIALOGEXT_SYMBOL_FONT})
  add_dependencies(dialogext_tests dialogext_symbol_font)
  target_compile_definitions(dialogext_tests PRIVATE DIALOGEXT_SYMBOL_FONT="${DIALOGEXT_SYMBOL_FONT}")
else()
  message(STATUS "dialogext: no python with fontTools; the symbol-font case is skipped")
endif()
