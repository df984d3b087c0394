#pragma once

#include "Editor/CsoundCodeEditorComponenet.h"
#include "Platform/TextCodec.h"

namespace orvanta
{

/** One text in the source editor: its editing component, the file it belongs to, and what that file holds. */
class OpenFile
{
public:
    /** Edits the given document, or one of its own if that is null. */
    OpenFile (juce::CodeDocument* document, juce::CodeTokeniser* tokeniser);

    /** Takes the text as what the file holds, read in that format. With no file the text is untitled.

        Another file's text starts a new undo history. New text of the same file keeps the view, and is one undo step.
    */
    void load (const juce::File& source, const juce::String& text, const platform::TextFormat& format = {});

    /** Writes the text into that file, to which it then belongs, in the format that it was read in. Where that
        cannot hold a character of the text, asks first whether to write UTF-8. A failure or a No changes nothing.
    */
    [[nodiscard]] juce::Result saveAs (const juce::File& target);

    void markAsSaved (const juce::File& target);

    /** Whether the text differs from what was last read or written, or its file is gone. */
    bool hasUnsavedChanges() const;

    /** Whether the file now holds something else than was last read or written. */
    bool hasFileChangedOnDisk() const;

    const juce::File& getFile() const { return file; }
    juce::String getDisplayName() const;

    CsoundCodeEditorComponenet& getEditor() { return editor; }

private:
    juce::CodeDocument ownDocument;
    CsoundCodeEditorComponenet editor;
    juce::File file;
    juce::String savedText;
    platform::TextFormat format;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OpenFile)
};

} // namespace orvanta
