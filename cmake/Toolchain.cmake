# Language level, optimisation, sanitizers, and the tools that speed up a build where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Everything may end up in a plugin. One set of flags also lets all targets share one precompiled header.
add_compile_options(-fPIC -fvisibility=hidden -fvisibility-inlines-hidden -pthread)
add_link_options(-pthread)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# For our own code only, not for JUCE's.
set(ORVANTA_OWN_OPTIONS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)

set(ORVANTA_SANITIZER "" CACHE STRING "address (with the checks for undefined behaviour), thread, or nothing")

if(ORVANTA_SANITIZER)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -DNDEBUG")
    add_compile_options(-fsanitize=${ORVANTA_SANITIZER})
    add_link_options(-fsanitize=${ORVANTA_SANITIZER})
endif()

if(ORVANTA_SANITIZER STREQUAL "address")
    list(APPEND ORVANTA_OWN_OPTIONS -fsanitize=undefined -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=undefined)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE_PROGRAM ccache)

if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)

if(MOLD_PROGRAM AND NOT ORVANTA_SANITIZER)
    # Debian's mold may start the range that turns read-only after relocation on a page that nothing maps, and the
    # loader then refuses the program ("cannot apply additional memory protection"). Segments that each begin a page
    # of their own leave no such gap.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
