/*
 * Puts a plant's container in a window that is hidden and shown again rather than rebuilt.
 */
#include "Plugin/OrvantaPlantWindow.h"

namespace orvanta
{

OrvantaPlantWindow::OrvantaPlantWindow (const juce::String& plantName, juce::Component& container,
                                        juce::LookAndFeel& look)
    : DocumentWindow (plantName, juce::Colours::black, closeButton, false)
{
    setLookAndFeel (&look);
    setTitleBarHeight (titleHeight);
    setWantsKeyboardFocus (false);
    setContentNonOwned (&container, true);
}

void OrvantaPlantWindow::callUp()
{
    if (juce::Desktop::getInstance().isHeadless())
        return;

    setAlwaysOnTop (true);

    // True only on the first call. Closing merely hides the window, so later calls show it where
    // the user left it.
    if (getParentComponent() == nullptr && ! isOnDesktop())
    {
        centreWithSize (getWidth(), getHeight());
        addToDesktop();
    }

    // An instrument may ask on every k-cycle, which must not keep taking the focus.
    if (! isVisible())
    {
        setVisible (true);
        toFront (true);
    }
}

void OrvantaPlantWindow::activeWindowStatusChanged()
{
    // The base class disables the buttons of an inactive window, so it has to run before the close
    // button is enabled again.
    DocumentWindow::activeWindowStatusChanged();

    if (auto* button = getCloseButton())
        button->setEnabled (true);
}

void OrvantaPlantWindow::closeButtonPressed()
{
    setVisible (false);
    setAlwaysOnTop (false);
}

} // namespace orvanta
