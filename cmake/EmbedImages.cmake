# Writes a source file that defines BinaryData::<file name> and BinaryData::<file name>Size for each image.
function(orvanta_embed_images output)
    set(code "#include \"Language/BinaryData.h\"\n")

    foreach(image IN LISTS ARGN)
        cmake_path(GET image FILENAME name)
        string(MAKE_C_IDENTIFIER "${name}" name)
        file(SIZE "${image}" size)
        file(READ "${image}" bytes HEX)
        string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
        string(APPEND code
            "static const unsigned char ${name}Bytes[] = { ${bytes} };\n"
            "const char* const BinaryData::${name} = reinterpret_cast<const char*> (${name}Bytes);\n"
            "const int BinaryData::${name}Size = ${size};\n")
    endforeach()

    file(CONFIGURE OUTPUT "${output}" CONTENT "${code}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()
