/*
 * Swaps four common typeface names for fixed substitutes before a font is built; whether a face is
 * really installed is not looked up.
 */
#include "Platform/Fonts.h"

namespace orvanta::platform
{

juce::String getInstalledTypefaceName (const juce::String& name)
{
    static constexpr std::pair<const char*, const char*> standIns[] = {
        { "Verdana", "DejaVu Sans" },
        { "Helvetica", "Liberation Sans" },
        { "Arial", "Liberation Sans" },
        { "Consolas", "DejaVu Sans Mono" },
    };

    // Case is ignored but the whole name must match: "ARIAL" gives Liberation Sans.
    for (const auto& [wanted, installed] : standIns)
        if (name.equalsIgnoreCase (wanted))
            return installed;

    return name;
}

juce::Font makeFont (const juce::String& typefaceName, float height, int styleFlags)
{
    return { getInstalledTypefaceName (typefaceName), height, styleFlags };
}

} // namespace orvanta::platform
