#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The source editor's rounded button: a tab, an instrument button or a button of the find strip. */
class FlatButton : public juce::Component
{
public:
    enum class Type
    {
        native, // one of the two tabs of the instrument
        aux,    // the tab of an auxiliary file
        push
    };

    /** The caption is also the component's first name. The action runs at the press, and must not delete the button. */
    FlatButton (const juce::String& caption, Type type, std::function<void()> action,
                juce::Colour colour = juce::Colours::brown);

    void setActive (bool active);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::Colour getFillColour() const;

    const juce::String buttonText;
    const Type buttonType;
    const juce::Colour buttonColour;
    const std::function<void()> onPress;
    bool isActive = false, isDown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlatButton)
};

} // namespace orvanta
