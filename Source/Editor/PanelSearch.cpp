// Find and replace in the editor panel.

#include "Editor/CsoundCodeEditor.h"

namespace orvanta
{

void CsoundCodeEditor::showSearchStrip()
{
    const auto selected = getCurrentSelectedText();

    enableColumnEdit (false);
    showHelpStrip (false);
    searchComp.startSearch (selected.containsAnyOf ("\r\n") ? juce::String() : selected);
}

int CsoundCodeEditor::findText (const juce::String& search)
{
    if (search.isEmpty())
        return findPosition;

    auto& editor = getCurrentEditor();
    const auto text = editor.getAllText();
    const auto start = text.indexOf (std::max (findPosition, 0), search);

    if (start < 0)
        return findPosition = -1;

    const auto end = start + search.length();
    editor.selectRegion ({ editor.getDocument(), start }, { editor.getDocument(), end });

    // After the last occurrence, the next search starts from the top.
    return findPosition = text.indexOf (end, search) >= 0 ? end : 0;
}

int CsoundCodeEditor::replaceText (const juce::String& search, const juce::String& replacement)
{
    // The last occurrence is only selected at first; the next call replaces it.
    if (search.isEmpty() || (getCurrentSelectedText() != search && findText (search) <= 0))
        return findPosition;

    auto& editor = getCurrentEditor();
    editor.replaceSelection (replacement);

    const auto end = editor.getCaretPosition();
    findPosition = editor.getAllText().indexOf (end, search) >= 0 ? end : 0;
    return findText (search);
}

} // namespace orvanta
