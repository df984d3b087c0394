#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The window of a pop-up plant. It shows the plant's container without owning it, and follows its size. It stays
    off the desktop until it is first called up, so a panel can be built without a display.
*/
class OrvantaPlantWindow : public juce::DocumentWindow
{
public:
    static constexpr int titleHeight = 18;

    OrvantaPlantWindow (const juce::String& plantName, juce::Component& container, juce::LookAndFeel& look);

    void callUp();
    void closeButtonPressed() override;

    /** Its close button works whether or not the window is active. Unless a widget inside has taken the keyboard, the
        window never is, and a window that is not active would ignore its title-bar buttons.
    */
    void activeWindowStatusChanged() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaPlantWindow)
};

} // namespace orvanta
