/*
 * Finds the range that a widget's type and line allow, and holds values to it; limit() first turns
 * away what is not finite, which hold() does not test.
 */
#include "Host/ValueRange.h"

#include "Host/ChannelValue.h"
#include "Language/SliderRange.h"

namespace orvanta
{
namespace
{

namespace ids = OrvantaIDs;

/** A bound that a line does not give, or gives as no number, does not bound. */
double findBound (const OrvantaGUIClass& descriptor, const juce::Identifier& name, double otherwise)
{
    const auto bound = descriptor.properties.contains (name) ? descriptor.getDoubleProp (name) : otherwise;
    // Held to what a float can carry, as limit() casts to one: 1e300 would otherwise become
    // infinite.
    return std::isnan (bound) ? otherwise : std::clamp (bound, -ValueRange::largest, ValueRange::largest);
}

} // namespace

ValueRange ValueRange::of (const OrvantaGUIClass& descriptor, int numItems)
{
    const auto type = descriptor.getStringProp (ids::type);

    // With 5 items the range is 0 to 5; an empty box still gets 0 to 1.
    if (type == ids::combobox)
        return { 0, (double) std::max (1, numItems), true };

    if (type == ids::button || type == ids::checkbox)
        return { 0, 1, true };

    if (type == ids::hslider || type == ids::vslider || type == ids::rslider || type == ids::numberbox)
    {
        const auto slider = SliderRange::of (descriptor);
        return { slider.min, slider.max };
    }

    // std::clamp in hold() needs its bounds in order, so a line with min 10 and max 2 gives 2 to
    // 10.
    const auto min = findBound (descriptor, ids::min, -largest), max = findBound (descriptor, ids::max, largest);
    return { std::min (min, max), std::max (min, max) };
}

double ValueRange::hold (double value) const
{
    const auto held = std::clamp (value, lowest, highest);
    return isWhole ? std::trunc (held) : held;
}

std::optional<float> ValueRange::limit (double value) const
{
    return isPlayable (value) ? std::optional ((float) hold (value)) : std::nullopt;
}

} // namespace orvanta
