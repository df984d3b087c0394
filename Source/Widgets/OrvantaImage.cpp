/*
 * Paints either a picture or an outlined shape, and turns a right click into a change message. The
 * picture is looked up once, at construction, and from then on takes precedence over the shape.
 * The shape's properties can be applied again at any time, and each time ask for a repaint.
 */
#include "Widgets/OrvantaImage.h"

#include "Widgets/FileProperty.h"

namespace orvanta
{

OrvantaImage::OrvantaImage (const OrvantaGUIClass& descriptor)
    : juce::Component (descriptor.getStringProp (OrvantaIDs::name))
{
    // The optional stays empty if there is no such file, which is what makes paint fall back to
    // the shape. The cache lets widgets that name the same file share one decoded picture.
    if (const auto file = getFileProp (descriptor, OrvantaIDs::file); file.existsAsFile())
        image = juce::ImageCache::getFromFile (file);

    applyProperties (descriptor);
}

void OrvantaImage::applyProperties (const OrvantaGUIClass& descriptor)
{
    colour = descriptor.getColourProp (OrvantaIDs::colour);
    outlineColour = descriptor.getColourProp (OrvantaIDs::outlinecolour);
    shape = descriptor.getStringProp (OrvantaIDs::shape);
    line = std::clamp (descriptor.getIntProp (OrvantaIDs::line), 0, OrvantaGUIClass::largestCoordinate);
    repaint();
}

void OrvantaImage::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    // Stretched to the bounds, whatever the picture's own proportions.
    if (image)
        return g.drawImage (*image, area);

    const auto thickness = (float) line;
    // The fill starts a full outline's thickness in from each side: 100 by 60 with a line of 5
    // leaves 90 by 50.
    const auto inside = area.reduced (thickness);
    g.setColour (outlineColour);

    // The corners grow with the width alone: 200 pixels give a radius of 4. A shape with none of
    // these three names draws nothing.
    if (shape == "rounded")
    {
        const auto cornerSize = 0.02f * area.getWidth();
        g.drawRoundedRectangle (area, cornerSize, thickness);
        g.setColour (colour);
        g.fillRoundedRectangle (inside, cornerSize);
    }
    else if (shape == "ellipse")
    {
        g.drawEllipse (area, thickness);
        g.setColour (colour);
        g.fillEllipse (inside);
    }
    else if (shape == "sharp")
    {
        g.drawRect (area, thickness);
        g.setColour (colour);
        g.fillRect (inside);
    }
}

void OrvantaImage::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        sendChangeMessage();
}

} // namespace orvanta
