#include "Standalone/StandaloneFileDialogue.h"

#include "Host/ActionMessages.h"

namespace orvanta
{

StandaloneFileDialogue::StandaloneFileDialogue (juce::Array<juce::File> filesToOffer, juce::LookAndFeel& look)
    : DocumentWindow ("File selector", juce::Colours::cornflowerblue, allButtons),
      files (std::move (filesToOffer))
{
    constexpr int width = 250, height = 30, largest = 32768;
    auto& box = content.comboBox;

    for (const auto& file : files)
        box.addItem (file.getFileName(), box.getNumItems() + 1);

    box.setText ("Please select a .csd file", juce::dontSendNotification);
    box.onChange = [this, &box]
    { sendActionMessage (ActionMessages::fileChosenPrefix + juce::String (box.getSelectedId())); };
    box.setBounds (5, 5, 240, 20);

    content.addAndMakeVisible (box);
    content.setSize (width, height);

    setLookAndFeel (&look);
    setAlwaysOnTop (true);
    setTitleBarHeight (20);
    setWantsKeyboardFocus (false);
    setContentNonOwned (&content, true);
    setResizeLimits (width, height, largest, largest);
    centreWithSize (getWidth(), getHeight());
}

} // namespace orvanta
