#include "Language/RoundTrip.h"

#include <iostream>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    using namespace orvanta;

    const auto line = juce::String::createStringFromData (data, (int) size);
    const OrvantaGUIClass widget (line);
    widget.getComponentBounds();
    widget.getIntArrayProp (OrvantaIDs::tablenumber);
    const auto written = OrvantaGUIClass::getOrvantaCodeFromIdentifiers (widget.properties);

    // The round trip is promised for lines that begin with a widget's keyword.
    const auto keyword = written.upToFirstOccurrenceOf (" ", true, false);

    if (! widget.properties.contains (OrvantaIDs::basetype)
        || ! OrvantaGUIClass::withTabsAsBlanks (line).startsWith (keyword))
        return 0;

    // What the parser derives from the spelling of junk, such as rangex((1, 2, 3) or range(1x.y, nan, 0), may differ.
    juce::StringArray ignored { "name", "decimalplaces", "range", "rangex", "rangey" };

    // The word "xypad" anywhere in a line changes how channel() is read.
    if (keyword != "xypad " && (line + written).containsIgnoreCase ("xypad"))
        ignored.addArray ({ "channel", "xchannel", "ychannel" });

    if (const auto faults = test::findRoundTripFaults (line, ignored); faults.isNotEmpty())
    {
        std::cerr << faults << std::endl;
        std::abort();
    }

    return 0;
}
