// Column edit in an editing component.

#include "Editor/CsoundCodeEditorComponenet.h"

#include "Editor/DocumentLines.h"

namespace orvanta
{

void CsoundCodeEditorComponenet::enableColumnEditMode (bool on)
{
    columnEditMode = on;
    blockColumn.reset();
    applyColours();
}

// Any caret move drops the remembered column, so the block falls back to the start of the
// selection.
void CsoundCodeEditorComponenet::caretPositionMoved()
{
    blockColumn.reset();

    if (columnEditMode)
        repaint();
}

// A position can't lie beyond the end of its line, so the column is remembered separately. If the
// first line has 3 characters and the block stands at column 8, the selection starts at 3 and only
// blockColumn still knows the 8.
CsoundCodeEditorComponenet::ColumnBlock CsoundCodeEditorComponenet::getColumnBlock() const
{
    const auto start = getSelectionStart();
    const auto column = isHighlightActive() && blockColumn ? *blockColumn : start.getIndexInLine();
    return { start.getLineNumber(), getSelectionEnd().getLineNumber(), column };
}

void CsoundCodeEditorComponenet::selectColumnBlock (const ColumnBlock& block)
{
    // Selecting moves the caret, and caretPositionMoved() then clears blockColumn, so the column
    // must be set afterwards.
    selectRegion ({ getDocument(), block.firstLine, block.column }, { getDocument(), block.lastLine, block.column });
    blockColumn = block.column;
}

void CsoundCodeEditorComponenet::moveColumn (Direction direction, bool wholeWords)
{
    auto block = getColumnBlock();
    int longest = 0;

    for (int line = block.firstLine; line <= block.lastLine; ++line)
        longest = std::max (longest, lines::get (getDocument(), line).length());

    // A word step is measured on the caret's line and gives the new column for the whole block. If
    // it would leave that line, the column stays.
    if (! wholeWords)
        block.column += direction;
    else if (const auto word = stepFrom (getCaretPos(), direction, true);
             word.getLineNumber() == getCaretPos().getLineNumber())
        block.column = word.getIndexInLine();

    // The longest line sets the limit, so the column may pass the end of shorter ones.
    block.column = std::clamp (block.column, 0, longest);
    selectColumnBlock (block);
}

// The offset counts from the block's column: typing passes 0 and removes nothing, deleting
// backwards passes -1 and removes one character. At column 0 the latter gives a negative start,
// and nothing changes.
void CsoundCodeEditorComponenet::replaceInColumn (int offset, int numToRemove, const juce::String& text)
{
    auto block = getColumnBlock();
    const auto start = block.column + offset;
    const auto inserted = lines::adaptLineEnds (getDocument(), text);

    if (start < 0)
        return;

    lines::transform (getDocument(), block.firstLine, block.lastLine,
                      [&] (const juce::String& line)
                      {
                          // Short lines are filled with spaces up to the column. With "X" typed at
                          // column 2, "abcdef" becomes "abXcdef" and "a" becomes "a X".
                          const auto padded = line.paddedRight (' ', block.column);
                          return padded.substring (0, start) + inserted + padded.substring (start + numToRemove);
                      });

    // Line breaks in the text leave no column to go on with.
    if (inserted.containsAnyOf ("\r\n"))
        return moveCaretTo (Position (getDocument(), block.firstLine, start).movedBy (inserted.length()), false);

    // The column follows the edit: from 4, typing two characters leads to 6 and deleting backwards
    // to 3.
    block.column = start + inserted.length();
    selectColumnBlock (block);
}

void CsoundCodeEditorComponenet::paintOverChildren (juce::Graphics& g)
{
    if (! columnEditMode)
        return;

    constexpr int caretWidth = 2;
    const auto block = getColumnBlock();
    const Position top (getDocument(), block.firstLine, block.column);
    // The position stops at the end of the first line, so the missing columns are added as
    // character widths: five for column 8 on a line of 3 characters.
    const auto beyondLineEnd = juce::roundToInt ((float) (block.column - top.getIndexInLine()) * getCharWidth());
    const auto height = (block.lastLine - block.firstLine + 1) * getLineHeight();

    g.setColour (theme.columnCaret);
    g.fillRect (getCharacterBounds (top).translated (beyondLineEnd, 0).withSize (caretWidth, height));
}

} // namespace orvanta
