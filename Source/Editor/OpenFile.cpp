#include "Editor/OpenFile.h"

#include "Editor/DocumentLines.h"
#include "Platform/Files.h"

namespace orvanta
{

OpenFile::OpenFile (juce::CodeDocument* document, juce::CodeTokeniser* tokeniser)
    : editor ("csound", document != nullptr ? *document : ownDocument, tokeniser),
      savedText (editor.getAllText())
{
}

void OpenFile::load (const juce::File& source, const juce::String& text)
{
    auto& document = editor.getDocument();
    document.setNewLineCharacters (lines::detectLineEnd (text));

    if (source != file || source == juce::File())
    {
        editor.loadContent (text);
        editor.moveCaretToTop (false);
    }
    else if (text != editor.getAllText())
    {
        const juce::CodeEditorComponent::State view (editor);
        lines::replaceRange (document, { 0, document.getNumCharacters() }, text);
        view.restoreState (editor);
    }

    markAsSaved (source);
}

juce::Result OpenFile::saveAs (const juce::File& target)
{
    auto result = platform::writeTextFile (target, editor.getAllText());

    if (result.wasOk())
        markAsSaved (target);

    return result;
}

void OpenFile::markAsSaved (const juce::File& target)
{
    file = target;
    savedText = editor.getAllText();
}

bool OpenFile::hasUnsavedChanges() const
{
    // The document's own save point only counts edits: an undo and a new edit bring it back to "unchanged".
    const bool isOnlyCopy = file != juce::File() && savedText.isNotEmpty() && ! file.existsAsFile();
    return isOnlyCopy || editor.getAllText() != savedText;
}

bool OpenFile::hasFileChangedOnDisk() const
{
    juce::String text;
    return platform::readTextFile (file, text).wasOk() && text != savedText;
}

juce::String OpenFile::getDisplayName() const
{
    return file != juce::File() ? file.getFileName() : "Untitled";
}

} // namespace orvanta
