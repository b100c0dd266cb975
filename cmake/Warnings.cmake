# Project-wide warning and sanitizer flags, applied through ff_flags.
add_library(ff_flags INTERFACE)
target_compile_options(ff_flags INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(ff_flags INTERFACE -Wshadow=local)  # GCC's; clang has no such option
endif()
if(FF_WERROR)
  target_compile_options(ff_flags INTERFACE -Werror)
endif()
if(FF_SANITIZE)
  target_compile_options(ff_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(ff_flags INTERFACE -fsanitize=address,undefined)
endif()
