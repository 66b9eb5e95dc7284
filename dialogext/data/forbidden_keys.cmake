# The diagnostic report's secret items, built in from the bundle's own list:
# resources/diagnostics_forbidden_keys.plist -> DiagnosticsSecretItems.cpp.
set(DIALOGEXT_SECRETS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/gen_secret_items.py)
set(DIALOGEXT_SECRETS_LIST ${CMAKE_CURRENT_LIST_DIR}/../resources/diagnostics_forbidden_keys.plist)
set(DIALOGEXT_SECRETS_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/DiagnosticsSecretItems.cpp)
add_custom_command(OUTPUT ${DIALOGEXT_SECRETS_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${DIALOGEXT_SECRETS_GENERATOR}
    --list ${DIALOGEXT_SECRETS_LIST} --source ${DIALOGEXT_SECRETS_OUTPUT}
  DEPENDS ${DIALOGEXT_SECRETS_LIST} ${DIALOGEXT_SECRETS_GENERATOR}
  COMMENT "Generating the diagnostic report's built-in secret items"
  VERBATIM)
list(APPEND DIALOGEXT_GENERATED ${DIALOGEXT_SECRETS_OUTPUT})
