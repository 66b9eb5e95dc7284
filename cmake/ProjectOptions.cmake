# Warning and sanitizer flags for the project's own targets.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Werror)

add_library(project_options INTERFACE)
if(VC_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(VC_TSAN)
  if(VC_SANITIZE OR VC_FUZZ)
    message(FATAL_ERROR "VC_TSAN goes with neither VC_SANITIZE nor VC_FUZZ")
  endif()
  target_compile_options(project_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=thread)
endif()
if(VC_FUZZ)
  # Instrument every project object for coverage; the targets link the driver.
  target_compile_options(project_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# project_target(<target>): the flags every project target carries.
function(project_target target)
  target_link_libraries(${target} PRIVATE project_warnings project_options)
endfunction()
