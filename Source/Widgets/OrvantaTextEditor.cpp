/*
 * Keeps the lines entered with Return and brings them back into the editor with the arrow keys.
 * Each Return stores the line and tells the change listeners.
 */
#include "Widgets/OrvantaTextEditor.h"

namespace orvanta
{

OrvantaTextEditor::OrvantaTextEditor (const OrvantaGUIClass& descriptor)
    : TextWidget (descriptor),
      channel (descriptor.getStringProp (OrvantaIDs::channel))
{
    useSquareCorners();
    editor.setText (descriptor.getStringProp (OrvantaIDs::text), false);
    editor.onReturnKey = [this] { enterLine(); };
    editor.addKeyListener (this);
}

bool OrvantaTextEditor::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto step = key.isKeyCode (juce::KeyPress::upKey) ? -1 : key.isKeyCode (juce::KeyPress::downKey) ? 1 : 0;

    if (step != 0)
    {
        // The line is shown before the index moves: after entering a, b and c, the first Up shows
        // c and the next b.
        editor.setText (history[historyIndex]);
        // The inner maximum keeps the upper bound from falling to -1 while the history is empty,
        // as std::clamp needs ordered bounds.
        historyIndex = std::clamp (historyIndex + step, 0, std::max (history.size() - 1, 0));
    }

    return false;
}

void OrvantaTextEditor::enterLine()
{
    currentText = editor.getText();
    history.addIfNotAlreadyThere (currentText);
    // Set before the message goes out, so that the next Up starts from the newest entry.
    historyIndex = history.size() - 1;
    sendChangeMessage();
}

} // namespace orvanta
