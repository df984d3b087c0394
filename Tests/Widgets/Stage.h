#pragma once

#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "Support/Testing.h"

#include "Language/OrvantaGUIClass.h"

namespace orvanta::test
{

/** A dark panel in the main look, on which widgets are built from GUI lines. */
class Stage : public juce::Component
{
public:
    explicit Stage (int width = 400, int height = 300);
    ~Stage() override;

    /** Builds the widget of the line's keyword and puts it at the line's bounds. */
    juce::Component& addLine (const juce::String& line);

    template <typename Widget>
    Widget& add (const juce::String& line)
    {
        return dynamic_cast<Widget&> (addLine (line));
    }

    juce::Image takePicture() { return createComponentSnapshot (getLocalBounds()); }

    void paint (juce::Graphics&) override;

    int numPaints = 0;

private:
    OrvantaLookAndFeel look;
    juce::OwnedArray<juce::Component> widgets;
};

} // namespace orvanta::test
