# Compiler, linker and output settings shared by every target.
option(KELVOR_TESTS "Build the tests" OFF)
option(KELVOR_BENCHMARKS "Build the benchmarks" OFF)
option(KELVOR_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)
set(KELVOR_SANITIZE "" CACHE STRING "Value of -fsanitize=, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The build tree has the shape of an installation, so programs find their data at ../share/kelvor in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(KELVOR_SHARE_DIR ${PROJECT_BINARY_DIR}/share/kelvor)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises this one falsely inside std::string's own operators.
  add_compile_options(-Wno-restrict)
endif()
if(KELVOR_SANITIZE)
  add_compile_options(-fsanitize=${KELVOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KELVOR_SANITIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Instrumented code makes this analysis report the standard library; the release build still runs it.
    add_compile_options(-Wno-maybe-uninitialized)
    # Asio uses memory fences, which ThreadSanitizer does not model.
    if(KELVOR_SANITIZE STREQUAL "thread")
      add_compile_options(-Wno-tsan)
    endif()
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
