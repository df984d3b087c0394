/*
 * Ties the text in an editing component to a file and to a copy of what that file last held.
 * load() and saveAs() both end in markAsSaved(), which renews file and copy together; the two
 * queries then compare that copy with the editor's text or with the disk. The format noted by
 * load() decides how saveAs() encodes the text.
 */
#include "Editor/OpenFile.h"

#include "Editor/DocumentLines.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"

namespace orvanta
{

// The editor refers to the document and the saved text is read from the editor, so the members
// must stay declared in that order.
OpenFile::OpenFile (juce::CodeDocument* document, juce::CodeTokeniser* tokeniser)
    : editor ("csound", document != nullptr ? *document : ownDocument, tokeniser),
      savedText (editor.getAllText())
{
}

void OpenFile::load (const juce::File& source, const juce::String& text, const platform::TextFormat& storedAs)
{
    format = storedAs;
    auto& document = editor.getDocument();
    document.setNewLineCharacters (lines::detectLineEnd (text));

    // Untitled text counts as new each time, since two empty files compare equal but say nothing
    // about the text.
    if (source != file || source == juce::File())
    {
        editor.loadContent (text);
        editor.moveCaretToTop (false);
    }
    else if (text != editor.getAllText())
    {
        // Replacing the text disturbs the caret and scroll position, so they are noted before and
        // restored after. If the text is the same, neither branch runs and the undo history stays
        // as it is.
        const juce::CodeEditorComponent::State view (editor);
        lines::replaceRange (document, { 0, document.getNumCharacters() }, text);
        view.restoreState (editor);
    }

    markAsSaved (source);
}

juce::Result OpenFile::saveAs (const juce::File& target)
{
    const auto text = editor.getAllText();
    auto storedAs = format;

    if (const auto missing = platform::findUnstorable (text, format))
    {
        // The question's loop may delete this, and the target with it.
        const juce::Component::SafePointer<juce::Component> alive (&editor);
        // Built before the question is asked, because the target may no longer exist afterwards.
        const auto refusal = juce::Result::fail (target.getFileName() + " was not saved.");
        const auto question = target.getFileName() + " is in " + format.getName() + ", which has no \""
                              + juce::String::charToString (*missing)
                              + "\". Save it in UTF-8? Csound will then read its other letters that are not "
                                "plain ASCII as other bytes too, in file names for instance.";

        // If the editor is gone, so is this object, and the function must return without touching
        // a member.
        if (OrvantaUtils::showYesNoMessage (question, &editor.getLookAndFeel()) != OrvantaUtils::yes
            || alive == nullptr)
            return refusal;

        // Every other field takes its default, which stands for UTF-8; the trailing zeros are
        // carried over.
        storedAs = { .trailingZeros = format.trailingZeros };
    }

    const auto bytes = platform::encodeText (text, storedAs);
    auto result = platform::writeFile (target, bytes->getData(), bytes->getSize());

    if (result.wasOk())
    {
        // The new format is kept only after a successful write, so a failure leaves the file's
        // known format in place.
        format = storedAs;
        markAsSaved (target);
    }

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
    // A missing file counts as unsaved even if the text is unedited, unless the text last saved
    // was empty.
    return isOnlyCopy || editor.getAllText() != savedText;
}

bool OpenFile::hasFileChangedOnDisk() const
{
    juce::String text;
    // A file that cannot be read counts as unchanged here; a deleted one is noticed by
    // hasUnsavedChanges().
    return platform::readTextFile (file, text).wasOk() && text != savedText;
}

juce::String OpenFile::getDisplayName() const
{
    return file != juce::File() ? file.getFileName() : "Untitled";
}

} // namespace orvanta
