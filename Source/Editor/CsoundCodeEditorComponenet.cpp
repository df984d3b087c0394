// Appearance, text and selection. The keys, column edit, and help, breakpoints and snippets have files of their own.

#include "Editor/CsoundCodeEditorComponenet.h"

#include "Editor/DocumentLines.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Fonts.h"

namespace orvanta
{
namespace
{

constexpr int smallestFontSize = 8;
constexpr int defaultFontSize = 13;
constexpr int largestFontSize = 100;
constexpr int linesPerWheelStep = 10;

/** juce::String::replace() copies the whole text at each hit. */
juce::String replaceInOnePass (const juce::String& text, std::string_view search, std::string_view replacement)
{
    // A view into the text's own UTF-8 buffer, which lasts as long as the text is neither changed
    // nor destroyed.
    std::string_view rest (text.toRawUTF8());
    std::string result;

    for (auto hit = rest.find (search); hit != rest.npos; hit = rest.find (search))
    {
        // Replacing "X" with "yy" in "aXbX" first appends "ayy" and leaves "bX". What was put in
        // is not searched again, so replacing "a" with "aa" comes to an end.
        result.append (rest.substr (0, hit)).append (replacement);
        rest.remove_prefix (hit + search.size());
    }

    return result.append (rest);
}

} // namespace

CsoundCodeEditorComponenet::CsoundCodeEditorComponenet (const juce::String& type, juce::CodeDocument& text,
                                                        juce::CodeTokeniser* tokeniser)
    : juce::CodeEditorComponent (text, tokeniser),
      editorType (type)
{
    const auto storedSize = OrvantaUtils::getPreference (appProperties.get(), SettingKeys::fontSize);

    // Taken from the first line, so that Return and inserted text go on with the kind of line end
    // the document already has.
    text.setNewLineCharacters (lines::detectLineEnd (text.getLine (0)));
    text.addListener (this);
    setLineNumbersShown (false);
    setTheme (EditorTheme::chosen());
    // A stored size below 8 counts as no usable choice and becomes 13; one above 100 is cut to 100
    // by applyFontSize(). Nothing is written back to the preferences until the user zooms.
    applyFontSize (storedSize < smallestFontSize ? defaultFontSize : storedSize);
}

CsoundCodeEditorComponenet::~CsoundCodeEditorComponenet()
{
    // The document outlives this editor and would otherwise go on calling a destroyed listener.
    getDocument().removeListener (this);
}

//==============================================================================
void CsoundCodeEditorComponenet::setTheme (const EditorTheme& newTheme)
{
    theme = newTheme;
    setColourScheme (theme.tokens);
    applyColours();
}

void CsoundCodeEditorComponenet::applyColours()
{
    // In column edit, the one tall caret of paintOverChildren() stands for both caret and selection.
    setColour (backgroundColourId, theme.background);
    setColour (highlightColourId, columnEditMode ? juce::Colours::transparentBlack : theme.highlight);
    setColour (juce::CaretComponent::caretColourId, columnEditMode ? juce::Colours::transparentBlack : theme.caret);
    repaint();
}

void CsoundCodeEditorComponenet::paint (juce::Graphics& g)
{
    // JUCE draws text in the place of a hidden vertical scroll bar, but does not repaint it when the text changes.
    g.fillAll (theme.background);
    // The clip is narrowed only after the fill, so the strip at the right still gets the
    // background colour, but none of JUCE's text.
    g.reduceClipRegion (getLocalBounds().withTrimmedRight (getScrollbarThickness()));
    juce::CodeEditorComponent::paint (g);
}

void CsoundCodeEditorComponenet::zoomBy (int steps)
{
    applyFontSize (fontSize + steps);
    // Stores the size after clamping: five steps up from 98 give 100, and 100 is what is saved.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::fontSize, fontSize);
}

void CsoundCodeEditorComponenet::applyFontSize (int size)
{
    fontSize = std::clamp (size, smallestFontSize, largestFontSize);
    setFont (platform::makeFont ("Consolas", (float) fontSize, juce::Font::bold));
    repaint();
    // Another font height changes which lines fit in the view, so whoever follows the view has to
    // hear of it. During construction onViewChanged is still empty, which is why its caller tests
    // it.
    editorViewportPositionChanged();
}

void CsoundCodeEditorComponenet::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const int upwards = wheel.deltaY > 0 ? 1 : -1;

    // A purely sideways movement has to be caught first, since the line above would count it as
    // downwards.
    if (wheel.deltaY == 0)
        juce::CodeEditorComponent::mouseWheelMove (event, wheel);
    else if (event.mods.isCtrlDown())
        zoomBy (upwards);
    else
        scrollBy (-upwards * linesPerWheelStep);
}

void CsoundCodeEditorComponenet::editorViewportPositionChanged()
{
    if (columnEditMode)
        repaint();

    if (onViewChanged)
        onViewChanged();
}

// Called for every insertion into the document, whether typed, pasted, redone or made by
// setAllText(), so the view's followers are told in each case.
void CsoundCodeEditorComponenet::codeDocumentTextInserted (const juce::String&, int)
{
    editorViewportPositionChanged();

    if (! isReplacing)
        announceOpcodeHelp();
}

void CsoundCodeEditorComponenet::codeDocumentTextDeleted (int, int)
{
    editorViewportPositionChanged();
}

//==============================================================================
juce::String CsoundCodeEditorComponenet::getAllText() const
{
    return getDocument().getAllContent();
}

void CsoundCodeEditorComponenet::setAllText (const juce::String& text)
{
    // Read before the text changes, because the edit itself may move the view.
    const auto firstLine = getFirstLineOnScreen();
    lines::assign (getDocument(), text);
    scrollToLine (firstLine);
}

void CsoundCodeEditorComponenet::insertText (const juce::String& text)
{
    // A transaction on either side keeps the insertion from merging with the typing before or
    // after it in the undo history. The call names JUCE's version to go past this class's own
    // insertTextAtCaret().
    getDocument().newTransaction();
    juce::CodeEditorComponent::insertTextAtCaret (lines::adaptLineEnds (getDocument(), text));
    getDocument().newTransaction();
}

void CsoundCodeEditorComponenet::toggleComments()
{
    const auto first = getSelectionStart().getLineNumber();
    auto last = getSelectionEnd().getLineNumber();

    if (last > first && getSelectionEnd().getIndexInLine() == 0)
        --last;

    // Each line is decided by itself, so a mixed selection is flipped line by line: ";a" becomes
    // "a", and "a" becomes ";a". An empty line stays empty, since substring(1) of it is empty.
    lines::transform (getDocument(), first, last,
                      [] (const juce::String& line)
                      { return line.isEmpty() || line.startsWithChar (';') ? line.substring (1) : ";" + line; });

    moveCaretTo (lines::endOf (getDocument(), last), false);
}

void CsoundCodeEditorComponenet::replaceSelection (const juce::String& replacement)
{
    // The document calls its listeners during the insertion, so the flag has to be up by then; the
    // setter puts the old value back on leaving the function.
    const juce::ScopedValueSetter replacing (isReplacing, true);
    insertText (replacement);
}

void CsoundCodeEditorComponenet::replaceAll (const juce::String& search, const juce::String& replacement)
{
    if (search.isEmpty())
        return;

    const juce::ScopedValueSetter replacing (isReplacing, true);
    const auto caret = getCaretPos();

    // Works on one line at a time, so an occurrence that runs over a line end is not found.
    lines::transform (getDocument(), 0, getDocument().getNumLines() - 1,
                      [&] (const juce::String& line)
                      { return replaceInOnePass (line, search.toRawUTF8(), replacement.toRawUTF8()); });

    // Built anew from line and index, since offsets in the text may have moved. JUCE brings an
    // index beyond the end of a shortened line back into it.
    moveCaretTo ({ getDocument(), caret.getLineNumber(), caret.getIndexInLine() }, false);
}

//==============================================================================
void CsoundCodeEditorComponenet::highlightLine (const juce::String& text)
{
    const auto wanted = lines::adaptLineEnds (getDocument(), text);
    // An empty text gives 0, which selects nothing and puts the caret at the start of the
    // document. A text that is not found leaves the caret in place and only drops the selection.
    const auto start = wanted.isEmpty() ? 0 : getAllText().indexOf (wanted);

    if (start < 0)
        moveCaretTo (getCaretPos(), false);
    else
        selectRegion ({ getDocument(), start + wanted.length() }, { getDocument(), start });
}

void CsoundCodeEditorComponenet::highlightLines (int firstLine, int lastLine)
{
    selectRegion ({ getDocument(), firstLine, 0 }, lines::endOf (getDocument(), lastLine));
}

void CsoundCodeEditorComponenet::jumpTo (const Position& position)
{
    moveCaretTo (position, false);
    // Must come second: moving the caret scrolls only as far as needed to show it, and could undo
    // an exact scroll made before.
    scrollToLine (position.getLineNumber());
}

juce::String CsoundCodeEditorComponenet::getSelectedText() const
{
    return getTextInRange (getHighlightedRegion());
}

juce::StringArray CsoundCodeEditorComponenet::getSelectedTextArray() const
{
    return juce::StringArray::fromLines (getSelectedText());
}

juce::String CsoundCodeEditorComponenet::getLineText() const
{
    // Stepping back by a word first matters after Return: the caret then stands on a new line,
    // while the line meant is the one just finished.
    return lines::get (getDocument(), stepFrom (getCaretPos(), backwards, true).getLineNumber());
}

juce::String CsoundCodeEditorComponenet::getInstrumentText() const
{
    const auto& text = getDocument();
    const auto caretLine = stepFrom (getCaretPos(), backwards, true).getLineNumber();
    const auto opening = lines::findInstrumentAbove (text, caretLine);
    juce::String block;

    for (int line = std::max (opening.value_or (0) - 1, 0); opening && line < text.getNumLines(); ++line)
    {
        block << lines::get (text, line) << "\n";

        // An "endin" above the caret's line does not end the block. If none follows at or below
        // the caret, the block runs to the end of the document.
        if (line >= caretLine && text.getLine (line).contains ("endin"))
            break;
    }

    return block;
}

juce::String CsoundCodeEditorComponenet::getTempChannelInstr() const
{
    // The event starts at once and lasts a tenth of a second. Csound takes the whole part of
    // 999.999 as the instrument's number, so it reaches the "instr 999" that follows.
    return "event_i \"i\", 999.999, 0, .1\ninstr 999\n" + getLineText() + "\nendin\n";
}

juce::Rectangle<int> CsoundCodeEditorComponenet::getCaretPoisition() const
{
    return getCharacterBounds (getCaretPos());
}

} // namespace orvanta
