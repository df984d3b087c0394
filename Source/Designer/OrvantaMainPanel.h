#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The parent of every widget that is not inside a plant. It draws nothing, and clicks on it fall through. */
class OrvantaMainPanel final : public juce::Component
{
public:
    OrvantaMainPanel() : Component ("OrvantaMainPanel")
    {
        setInterceptsMouseClicks (false, true);
        setWantsKeyboardFocus (true);
    }
};

} // namespace orvanta
