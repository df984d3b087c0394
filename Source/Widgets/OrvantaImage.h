#pragma once

#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The image widget: a picture file if the descriptor names one that exists, else a filled shape. It may hold a
    plant, and sends a change message on a right click.
*/
class OrvantaImage : public juce::Component, public juce::ChangeBroadcaster, public UpdatableWidget
{
public:
    explicit OrvantaImage (const OrvantaGUIClass& descriptor);

    /** The colours, the shape and the thickness of its outline; not the file. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    std::optional<juce::Image> image;
    juce::Colour colour, outlineColour;
    juce::String shape;
    int line = 0;
};

} // namespace orvanta
