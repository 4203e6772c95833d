# The compiler's flags, the linker and the compiler cache for each of the presets.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Orvant needs clang 19 or later: g++ 12 miscompiles temporaries inside co_await. "
                        "Configure with `cmake --preset play`.")
endif()

set(ORVANT_BUILD play CACHE STRING "check, play or fuzz")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Game rules compare floats exactly, so operations are never fused. Parameters may share a member's name. File names
# in messages and debug information are relative to the top of the repository: a checkout that takes an object from
# the shared compiler cache then names its own files, not those of the checkout that compiled it.
set(ORVANT_FLAGS -std=c++20 -pthread -fPIC -fvisibility=hidden -ffp-contract=off -gline-tables-only
    -fdebug-compilation-dir=. -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -Wall -Wextra -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers)
# Debian 12's standard library deprecates a function that its own std::stable_sort calls.
list(APPEND ORVANT_FLAGS -Wno-deprecated-declarations)
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed)

# The engine and the tools run hot in every test; games and tests are quicker to compile than to optimise.
if(ORVANT_BUILD STREQUAL "play")
    list(APPEND ORVANT_FLAGS -DNDEBUG)
    set(ORVANT_FLAGS_engine -O2)
    set(ORVANT_FLAGS_game -O2)
else()
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    list(APPEND ORVANT_FLAGS ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Werror -ferror-limit=8)
    add_link_options(${sanitizers})
    set(ORVANT_FLAGS_engine -O1)
    set(ORVANT_FLAGS_game -O0)
endif()
set(ORVANT_FLAGS_test -O0 -DGTEST_HAS_PTHREAD=1)
if(ORVANT_BUILD STREQUAL "fuzz")
    list(APPEND ORVANT_FLAGS -fsanitize=fuzzer-no-link)
endif()

# Thin archives only point to their object files.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# With these settings every checkout on a machine shares one cache, precompiled headers notwithstanding. The
# sanitizers' objects are kept apart for each checkout's folder: their reports name a file by the path that the
# compiler was given (an undefined-behaviour check's file, a global variable's module), which no prefix map reaches,
# and an object that another checkout compiled would name that checkout's file.
find_program(CCACHE ccache)
if(CCACHE)
    set(base_dir ${PROJECT_SOURCE_DIR})  # Paths below it are hashed from there, as any checkout has them.
    if(NOT ORVANT_BUILD STREQUAL "play")
        set(base_dir "")  # Paths are hashed whole.
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${base_dir} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=15G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
