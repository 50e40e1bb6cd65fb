# Language, warnings, sanitizers and what keeps rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose, and g++ 12 sees overlaps in plain string joins.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -pthread)
add_link_options(-pthread -Wl,--as-needed)

set(HANGTIME_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
if(HANGTIME_SANITIZERS)
  # Instrumented code makes the flow analysis report values that are always set.
  add_compile_options(-fsanitize=${HANGTIME_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${HANGTIME_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
