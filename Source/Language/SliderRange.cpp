/*
 * Reads a slider's limits from its descriptor and makes them a range whose minimum is below its
 * maximum.
 */
#include "Language/SliderRange.h"

namespace orvanta
{

double findSliderNumber (const OrvantaGUIClass& descriptor, const juce::Identifier& name)
{
    constexpr double largest = std::numeric_limits<float>::max();

    const auto number = descriptor.getDoubleProp (name);
    // NaN is caught first, because std::clamp would hand it back unchanged.
    return std::isnan (number) ? 0.0 : std::clamp (number, -largest, largest);
}

SliderRange SliderRange::of (const OrvantaGUIClass& descriptor)
{
    const auto min = findSliderNumber (descriptor, OrvantaIDs::min),
               max = findSliderNumber (descriptor, OrvantaIDs::max);

    // Equal limits fail this test too: 5 and 5 become 4.9 and 5, marked as lowered.
    if (min < max)
        return { min, max, false };

    // Taking 0.1 from a huge maximum leaves it as it is.
    return { std::min (max - 0.1, std::nextafter (max, -std::numeric_limits<double>::infinity())), max, true };
}

} // namespace orvanta
