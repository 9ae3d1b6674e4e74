# Compiler flags shared by every target of ours.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(hopyard_flags INTERFACE)
target_compile_options(hopyard_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Wimplicit-fallthrough -Werror
  # Tests dereference what they have just asserted; the optimiser cannot see that.
  $<$<NOT:$<BOOL:$<TARGET_PROPERTY:HOPYARD_TEST>>>:-Wnull-dereference>)
if(HOPYARD_DEVELOPMENT)
  target_compile_definitions(hopyard_flags INTERFACE HOPYARD_DEVELOPMENT=1)
endif()

if(HOPYARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(HOPYARD_FUZZ)
  # Everything is instrumented for coverage; only the fuzz targets link the fuzzer's main. The
  # function-type check is left out: with coverage on, clang 16 cannot assemble it in coroutines.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
