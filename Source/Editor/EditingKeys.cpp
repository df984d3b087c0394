// What the keys do in an editing component.

#include "Editor/CsoundCodeEditorComponenet.h"

#include "Editor/DocumentLines.h"
#include "Editor/EditorMessages.h"

namespace orvanta
{
namespace
{

// Tells text from commands by the character the key carries. Keys without one report 0 and fall
// below the space, as control characters do.
bool typesCharacter (const juce::KeyPress& key)
{
    constexpr juce::juce_wchar deleteCharacter = 127;

    // Ctrl with a digit or a sign still carries that character. Ctrl with Alt is how some systems report AltGr.
    const bool isShortcut = key.getModifiers().isCtrlDown() && ! key.getModifiers().isAltDown();
    return key.getTextCharacter() >= ' ' && key.getTextCharacter() != deleteCharacter && ! isShortcut;
}

} // namespace

bool CsoundCodeEditorComponenet::keyPressed (const juce::KeyPress& key)
{
    // The mapper turns navigation, deletion and clipboard keys into calls such as moveCaretLeft()
    // or deleteBackwards(). It is instantiated with this class, and goes first so that those keys
    // never reach the base class below.
    if (juce::TextEditorKeyMapper<CsoundCodeEditorComponenet>::invokeKeyFunction (*this, key))
        return true;

    // A comparison with a bare key code matches only without modifiers, so Shift+Tab needs its own
    // test. It counts as handled even when nothing is selected and no line changes.
    if (key == juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0))
    {
        unindentSelectedLines();
        return true;
    }

    // The base class would also take Ctrl+[ and Ctrl+], which belong to the window.
    const bool isOurs = key == juce::KeyPress::returnKey || key == juce::KeyPress::escapeKey
                        || key == juce::KeyPress::tabKey || typesCharacter (key);

    // The base class passes return, escape and tab on to the handlers below and typed characters
    // to insertTextAtCaret(). False leaves the key to the parent components.
    return isOurs && juce::CodeEditorComponent::keyPressed (key);
}

//==============================================================================
void CsoundCodeEditorComponenet::insertTextAtCaret (const juce::String& text)
{
    // Plain typing starts no undo step of its own, so a run of keys is undone together.
    if (columnEditMode)
        replaceInColumn (0, 0, text);
    else
        juce::CodeEditorComponent::insertTextAtCaret (lines::adaptLineEnds (getDocument(), text));
}

bool CsoundCodeEditorComponenet::pasteFromClipboard()
{
    if (const auto text = juce::SystemClipboard::getTextFromClipboard(); text.isNotEmpty())
    {
        // Without these two transactions a paste would be undone together with the typing around
        // it. The text goes through insertTextAtCaret(), so in column edit it lands on each line
        // of the block.
        getDocument().newTransaction();
        insertTextAtCaret (text);
        getDocument().newTransaction();
    }

    return true;
}

void CsoundCodeEditorComponenet::handleReturnKey()
{
    const auto line = getCaretPos().getLineText();
    // Only one kind of indentation is copied, chosen by the first character: a line starting with
    // a tab and two spaces passes on just the tab.
    const auto indentation = line.initialSectionContainingOnly (line.startsWithChar ('\t') ? "\t" : " ");

    lines::replaceRange (getDocument(), juce::Range<int>::emptyRange (getCaretPosition()),
                         getDocument().getNewLineCharacters() + indentation);
    // The document has already carried the caret past the inserted text. Moving it to its own
    // place clears the selection and scrolls it into view.
    moveCaretTo (getCaretPos(), false);
}

void CsoundCodeEditorComponenet::handleEscapeKey()
{
    sendActionMessage (editorType == "python" ? EditorMessages::hidePython : EditorMessages::hidePopup);
}

//==============================================================================
void CsoundCodeEditorComponenet::handleTabKey()
{
    // Without a selection the base class inserts the tab through insertTextAtCaret(), so column
    // edit gets it too.
    if (isHighlightActive())
        changeSelectedLines ([] (const juce::String& line) { return "\t" + line; });
    else
        insertTabAtCaret();
}

void CsoundCodeEditorComponenet::unindentSelectedLines()
{
    // At most one leading tab goes, and lines indented with spaces stay as they are. On an empty
    // line index 0 reads the terminator, so nothing is cut.
    if (isHighlightActive())
        changeSelectedLines ([] (const juce::String& line) { return line.substring (line[0] == '\t' ? 1 : 0); });
}

void CsoundCodeEditorComponenet::changeSelectedLines (const LineChange& change)
{
    // The line numbers are read before the edit, which may shift the selection. They stay valid
    // after it, as adding or removing a tab leaves the number of lines alone.
    const auto first = getSelectionStart().getLineNumber();
    const auto last = getSelectionEnd().getLineNumber();

    lines::transform (getDocument(), first, last, change);
    highlightLines (first, last);
}

//==============================================================================
juce::CodeDocument::Position CsoundCodeEditorComponenet::stepFrom (const Position& position, Direction direction,
                                                                   bool wholeWords) const
{
    // The direction itself serves as the distance, so its values must stay one character each way.
    if (! wholeWords)
        return position.movedBy (direction);

    return direction == forwards ? getDocument().findWordBreakAfter (position)
                                 : getDocument().findWordBreakBefore (position);
}

bool CsoundCodeEditorComponenet::moveCaretLeft (bool wholeWords, bool selecting)
{
    moveCaret (backwards, wholeWords, selecting);
    return true;
}

bool CsoundCodeEditorComponenet::moveCaretRight (bool wholeWords, bool selecting)
{
    moveCaret (forwards, wholeWords, selecting);
    return true;
}

void CsoundCodeEditorComponenet::moveCaret (Direction direction, bool wholeWords, bool selecting)
{
    // The leading edge is the end of the selection that faces the movement. Without a selection
    // both edges are the caret.
    const auto leadingEdge = direction == forwards ? getSelectionEnd() : getSelectionStart();
    const auto trailingEdge = direction == forwards ? getSelectionStart() : getSelectionEnd();

    // Text typed after a caret move starts a new undo step.
    getDocument().newTransaction();

    // The order of the cases matters, as a column block takes precedence over all other moves.
    // With 4 to 8 selected, a selecting step right gives 4 to 9 and one left gives 3 to 8. A plain
    // step only drops the selection, leaving the caret at 8 or 4.
    if (columnEditMode && isHighlightActive())
        moveColumn (direction, wholeWords);
    else if (wholeWords)
        moveCaretTo (stepFrom (getCaretPos(), direction, true), selecting);
    else if (selecting)
        selectRegion (trailingEdge, leadingEdge.movedBy (direction));
    else
        moveCaretTo (isHighlightActive() ? leadingEdge : leadingEdge.movedBy (direction), false);
}

//==============================================================================
bool CsoundCodeEditorComponenet::deleteBackwards (bool wholeWords)
{
    deleteText (backwards, wholeWords);
    return true;
}

bool CsoundCodeEditorComponenet::deleteForwards (bool wholeWords)
{
    deleteText (forwards, wholeWords);
    return true;
}

void CsoundCodeEditorComponenet::deleteText (Direction direction, bool wholeWords)
{
    // Column edit removes one column at a time, even when whole words are asked for.
    if (columnEditMode)
        return replaceInColumn (direction == backwards ? -1 : 0, 1, {});

    // between() puts the two positions in order, so a backward step gives a proper range too. At
    // either end of the document the step goes nowhere and the range is empty.
    const auto step =
        juce::Range<int>::between (getCaretPosition(), stepFrom (getCaretPos(), direction, wholeWords).getPosition());

    // A selection or a word is an undo step of its own. Single characters are deleted without a
    // new transaction, so a run of them is undone together.
    if (isHighlightActive())
        lines::replaceRange (getDocument(), getHighlightedRegion(), {});
    else if (wholeWords)
        lines::replaceRange (getDocument(), step, {});
    else
        getDocument().deleteSection (step.getStart(), step.getEnd());

    moveCaretTo (getCaretPos(), false);
}

} // namespace orvanta
