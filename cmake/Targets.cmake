# How our own libraries and programs are declared.

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(orvanta_precompiled OBJECT "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_link_libraries(orvanta_precompiled PRIVATE orvanta_juce)
target_compile_options(orvanta_precompiled PRIVATE ${ORVANTA_OWN_OPTIONS})
target_precompile_headers(orvanta_precompiled PRIVATE <juce_audio_utils/juce_audio_utils.h>)

# Gives a target our warnings, JUCE and the shared precompiled header.
function(orvanta_own_code target)
    target_link_libraries(${target} PUBLIC orvanta_juce)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/Source")
    target_compile_options(${target} PRIVATE ${ORVANTA_OWN_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM orvanta_precompiled)
endfunction()

# Makes the library orvanta_<name> of every source in and below the current folder.
#   USES     the libraries that it may call
#   EXCLUDE  sources that belong to another target
#   FUZZED   guides the fuzz targets by this library's coverage
function(orvanta_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "FUZZED" "" "USES;EXCLUDE")
    file(GLOB_RECURSE sources RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE} "")

    add_library(orvanta_${name} STATIC ${sources})
    target_link_libraries(orvanta_${name} PUBLIC ${ARG_USES})
    orvanta_own_code(orvanta_${name})

    if(ARG_FUZZED AND ORVANTA_SANITIZER STREQUAL "address")
        # What -fsanitize=fuzzer-no-link stands for; clang refuses that flag with a header precompiled without it.
        target_compile_options(orvanta_${name} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    endif()
endfunction()

# Makes a program that only developers run; it is built into <build>/<folder>, not beside the application.
function(orvanta_add_tool target folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "SOURCES;USES")
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
    orvanta_own_code(${target})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${folder}")
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(orvanta_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)

    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
