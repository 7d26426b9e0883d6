if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ below 13 destroys the temporaries of a co_await twice. Use clang-19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)

# Every program sits in the top of the build folder, beside the assets.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(warnings -Wall -Wextra -Wshadow)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND warnings -Wcomma)
endif()
add_compile_options(${warnings} -Werror -Wno-missing-field-initializers)
# libstdc++ 12 uses a function that it has deprecated itself in std::stable_sort. This drops
# that library's own marks; those of every other library are still errors.
add_compile_options(-U__DEPRECATED)

set(MERIVALO_SANITIZERS "" CACHE STRING "Value for -fsanitize=")
if(MERIVALO_SANITIZERS)
  add_compile_options(-fsanitize=${MERIVALO_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MERIVALO_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths, all checkouts on a machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                  CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
