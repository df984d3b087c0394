/*
 * Finds an embedded image by comparing the requested name with a small table, and hands back a
 * pointer to the constant bytes, with no copy.
 */
#include "Language/BinaryData.h"

#include <string_view>
#include <tuple>

const char* BinaryData::getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes)
{
    const std::tuple<std::string_view, const char*, int> images[] = {
        { "logo_orvanta_black_no_text_png", logo_orvanta_black_no_text_png, logo_orvanta_black_no_text_pngSize },
        { "logo_orvanta_Black_png", logo_orvanta_Black_png, logo_orvanta_Black_pngSize },
        { "orvantaLogoHBlueText_png", orvantaLogoHBlueText_png, orvantaLogoHBlueText_pngSize },
    };

    for (const auto& [name, bytes, size] : images)
    {
        // Null is tested first because a string_view cannot be made from it.
        if (resourceNameUTF8 != nullptr && name == resourceNameUTF8)
        {
            dataSizeInBytes = size;
            return bytes;
        }
    }

    dataSizeInBytes = 0;
    return nullptr;
}
