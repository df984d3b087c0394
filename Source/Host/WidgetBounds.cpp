/*
 * Turns a descriptor's bounds into pixels, for the panel as they stand and for a plant scaled
 * where they are proportions, and lets no negative size out.
 */
#include "Host/WidgetBounds.h"

#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

juce::Rectangle<int> withoutNegativeSize (juce::Rectangle<int> bounds)
{
    return bounds.withSize (std::max (0, bounds.getWidth()), std::max (0, bounds.getHeight()));
}

} // namespace

juce::Rectangle<int> getBoundsOnPanel (const OrvantaGUIClass& descriptor)
{
    return withoutNegativeSize (descriptor.getComponentBounds());
}

bool hasProportionalBounds (const OrvantaGUIClass& descriptor)
{
    return descriptor.getNumProp (OrvantaIDs::width) <= 1 && descriptor.getNumProp (OrvantaIDs::height) <= 1;
}

juce::Rectangle<int> getBoundsWithinPlant (const OrvantaGUIClass& descriptor, juce::Rectangle<int> container)
{
    auto bounds = descriptor.getComponentBounds();

    if (hasProportionalBounds (descriptor))
    {
        // A width of 0.5 in a container 300 wide gives 150.
        const auto scaled = [&] (const juce::Identifier& name, int whole) {
            return platform::truncateToInt (descriptor.getNumProp (name) * (float) whole,
                                            OrvantaGUIClass::largestCoordinate);
        };

        bounds = { scaled (OrvantaIDs::left, container.getWidth()), scaled (OrvantaIDs::top, container.getHeight()),
                   scaled (OrvantaIDs::width, container.getWidth()),
                   scaled (OrvantaIDs::height, container.getHeight()) };
    }

    // Done after scaling, since equal proportions of a container of 300 by 200 are unequal pixels:
    // 150 by 100 becomes 100 by 100.
    if (descriptor.getStringProp (OrvantaIDs::type) == OrvantaIDs::rslider)
    {
        const auto side = std::min (bounds.getWidth(), bounds.getHeight());
        bounds.setSize (side, side);
    }

    return withoutNegativeSize (bounds);
}

} // namespace orvanta
