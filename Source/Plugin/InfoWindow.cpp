/*
 * Shows a page in an always-on-top window whose browser lives from the first showPage() until the
 * window is closed.
 */
#include "Plugin/InfoWindow.h"

namespace orvanta
{

InfoWindow::InfoWindow() : DocumentWindow ("Information", juce::Colours::black, allButtons)
{
    setTitleBarHeight (20);
    setAlwaysOnTop (true);
    centreWithSize (600, 400);
}

void InfoWindow::showPage (const juce::File& page)
{
    setVisible (true);
    setMinimised (false);
    toFront (true);

    // Closing clears the content, so the next page gets a new browser. While the window stays
    // open, further pages load into the same one.
    if (getContentComponent() == nullptr)
        setContentOwned (new juce::WebBrowserComponent (
                             juce::WebBrowserComponent::Options().withKeepPageLoadedWhenBrowserIsHidden()),
                         false);

    static_cast<juce::WebBrowserComponent*> (getContentComponent())->goToURL (juce::URL (page).toString (false));
}

void InfoWindow::closeButtonPressed()
{
    setVisible (false);
    clearContentComponent();
}

} // namespace orvanta
