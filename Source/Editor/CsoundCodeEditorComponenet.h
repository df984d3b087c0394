#pragma once

#include "Editor/EditorTheme.h"
#include "Editor/OpcodeList.h"

namespace orvanta
{

/** Shows and edits one open file. Message thread only.

    To JUCE's code editor it adds indentation, comment toggling, column edit, zoom, opcode help, breakpoint requests
    and snippets. Each of these edits is one undo step, and new text takes the document's kind of line end.
    It reports by action messages. The document and the tokeniser must outlive it.
*/
class CsoundCodeEditorComponenet : public juce::CodeEditorComponent,
                                   public juce::ActionBroadcaster,
                                   private juce::CodeDocument::Listener
{
public:
    /** Starts in the theme and the font size that the user chose last. The type is "csound" or "python". */
    CsoundCodeEditorComponenet (const juce::String& type, juce::CodeDocument& document, juce::CodeTokeniser* tokeniser);
    ~CsoundCodeEditorComponenet() override;

    //==============================================================================
    juce::String getAllText() const;

    /** Replaces what differs, and keeps the first visible line. */
    void setAllText (const juce::String& text);

    /** Replaces the selection, or inserts at the caret. */
    void insertText (const juce::String& text);

    /** Adds or removes a semicolon at the start of each selected line that is not empty, or of the caret's line. */
    void toggleComments();

    /** For find and replace: these bring up no opcode help, which would take the find strip's place. */
    void replaceSelection (const juce::String& replacement);
    void replaceAll (const juce::String& search, const juce::String& replacement);

    //==============================================================================
    /** Selects the first occurrence of the text, with the caret at its start; nothing if there is none. */
    void highlightLine (const juce::String& text);
    void highlightLines (int firstLine, int lastLine);

    /** Moves the caret there and makes its line the first one shown. */
    void jumpTo (const juce::CodeDocument::Position& position);

    juce::String getSelectedText() const;
    juce::StringArray getSelectedTextArray() const;

    /** The line that holds the word before the caret. */
    juce::String getLineText() const;

    /** The instrument around the caret, from the line above its "instr" to its "endin"; empty above the first. */
    juce::String getInstrumentText() const;

    /** Orchestra code that plays the caret's line once, as an instrument of its own. */
    juce::String getTempChannelInstr() const;

    juce::Rectangle<int> getCaretPoisition() const;

    //==============================================================================
    /** While on, the selection stands for one column of its lines, and typing and deleting act on all of them. */
    void enableColumnEditMode (bool on);
    bool isColumnEditMode() const { return columnEditMode; }

    void setTheme (const EditorTheme& newTheme);

    /** Changes the font height within 8 to 100, and stores it for the next start. */
    void zoomBy (int steps);

    //==============================================================================
    /** Asks for a breakpoint on the instrument around the caret, or for its removal. */
    void modifyInstrumentBreakpoint (bool remove);

    /** Asks for a name and stores the selection as a snippet. Runs a modal loop. */
    void addToRepository();

    /** Searched after each insertion. */
    OpcodeList opcodeList;

    /** The help of the opcode that was found last. */
    OpcodeList::Help helpInfo;

    /** Called when the line numbers in view, or the lines behind them, may have changed. */
    std::function<void()> onViewChanged;

    //==============================================================================
    // JUCE's versions of these are not virtual; keyPressed() maps the keys on this class, so that they are reached.
    bool moveCaretLeft (bool wholeWords, bool selecting);
    bool moveCaretRight (bool wholeWords, bool selecting);
    bool deleteBackwards (bool wholeWords);
    bool deleteForwards (bool wholeWords);

    bool keyPressed (const juce::KeyPress& key) override;
    bool pasteFromClipboard() override;
    void insertTextAtCaret (const juce::String& text) override;
    void handleReturnKey() override;
    void handleTabKey() override;
    void handleEscapeKey() override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void addPopupMenuItems (juce::PopupMenu& menu, const juce::MouseEvent* event) override;
    void performPopupMenuAction (int itemId) override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;

private:
    using Position = juce::CodeDocument::Position;
    using LineChange = std::function<juce::String (const juce::String&)>;

    enum Direction
    {
        backwards = -1,
        forwards = 1
    };

    /** The column may lie beyond the end of some of the lines. */
    struct ColumnBlock
    {
        int firstLine, lastLine, column;
    };

    void editorViewportPositionChanged() override;
    void caretPositionMoved() override;
    void codeDocumentTextInserted (const juce::String& text, int index) override;
    void codeDocumentTextDeleted (int start, int end) override;

    void applyColours();
    void applyFontSize (int size);
    void announceOpcodeHelp();

    Position stepFrom (const Position& position, Direction direction, bool wholeWords) const;
    void moveCaret (Direction direction, bool wholeWords, bool selecting);
    void deleteText (Direction direction, bool wholeWords);
    void changeSelectedLines (const LineChange& change);
    void unindentSelectedLines();

    ColumnBlock getColumnBlock() const;
    void selectColumnBlock (const ColumnBlock& block);
    void moveColumn (Direction direction, bool wholeWords);
    void replaceInColumn (int offset, int numToRemove, const juce::String& text);

    const juce::String editorType;
    EditorTheme theme;
    int fontSize = 0;
    bool isReplacing = false;
    juce::StringArray repoNames;

    bool columnEditMode = false;

    /** The block's column, from when it was selected until the caret moves. A selection cannot hold it. */
    std::optional<int> blockColumn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CsoundCodeEditorComponenet)
};

} // namespace orvanta
