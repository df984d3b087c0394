# Debian's JUCE, Csound and expat, as the targets orvanta_juce, orvanta_csound and PkgConfig::EXPAT.

find_package(PkgConfig REQUIRED)
find_package(JUCE CONFIG REQUIRED)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET libpng libjpeg zlib flac vorbis vorbisenc vorbisfile ogg)
pkg_check_modules(BROWSER REQUIRED webkit2gtk-4.0 gtk+-x11-3.0)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)

# Linking a JUCE module compiles it, so only this library does; it hands on the definitions and headers.
add_library(orvanta_juce STATIC)
target_link_libraries(orvanta_juce PRIVATE juce::juce_audio_utils PkgConfig::CODECS)
target_include_directories(orvanta_juce SYSTEM PRIVATE ${BROWSER_INCLUDE_DIRS})
target_include_directories(orvanta_juce SYSTEM INTERFACE "${JUCE_MODULES_DIR}")
target_compile_options(orvanta_juce PRIVATE -w)
target_compile_definitions(orvanta_juce
    PRIVATE
        JUCE_ALSA=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_JACK=1
        JUCE_JACK_CLIENT_NAME="Orvanta"
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_USE_CURL=0
    INTERFACE
        $<TARGET_PROPERTY:orvanta_juce,COMPILE_DEFINITIONS>)

find_path(CSOUND_INCLUDE_DIR csound/csound.h REQUIRED)
find_library(CSOUND_LIBRARY csound64 REQUIRED)

add_library(orvanta_csound INTERFACE)
target_include_directories(orvanta_csound SYSTEM INTERFACE "${CSOUND_INCLUDE_DIR}/csound")
target_link_libraries(orvanta_csound INTERFACE "${CSOUND_LIBRARY}")
