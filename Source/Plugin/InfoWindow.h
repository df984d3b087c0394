#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvanta
{

/** The window in which an info button shows its page. */
class InfoWindow : public juce::DocumentWindow
{
public:
    InfoWindow();

    void showPage (const juce::File& page);

    /** Hides the window and deletes the browser, which keeps a core busy for as long as it exists. */
    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoWindow)
};

} // namespace orvanta
