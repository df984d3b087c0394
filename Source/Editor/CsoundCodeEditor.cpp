// The panel's parts, tabs and layout. Its files and its search have source files of their own.

#include "Editor/CsoundCodeEditor.h"

#include "Editor/DocumentLines.h"
#include "Editor/EditorMessages.h"

namespace orvanta
{

// Each editor, tab and strip is a child component, so the order here matters only where a step
// reads what an earlier one made: showTab() at the end needs both the first editor and the tab
// buttons.
CsoundCodeEditor::CsoundCodeEditor (juce::CodeDocument& document, juce::CodeTokeniser* mainTokeniser)
{
    setOpaque (true);
    // The instrument has to be the first entry of openFiles: getMainEditor() takes the first one,
    // and index 0 is what isInstrumentShown() tests.
    addEditor (&document, mainTokeniser);
    addAndMakeVisible (gutter);
    // The help strip starts hidden because resized() gives it the same bounds as the search strip;
    // showHelpStrip() swaps the two.
    addChildComponent (helpComp);
    addAndMakeVisible (searchComp);

    searchComp.onFind = [this] (auto& search) { findText (search); };
    searchComp.onReplaceOnce = [this] (auto& search, auto& replacement) { replaceText (search, replacement); };
    searchComp.onReplaceAll = [this] (auto& search, auto& replacement)
    {
        getCurrentEditor().replaceAll (search, replacement);
        // The text has changed under the stored position, so it falls back to -1, the value that
        // findText() returns when there is no occurrence.
        findPosition = -1;
    };

    addTab ("Orvanta code", FlatButton::Type::native,
            [this]
            {
                // The buttons are rebuilt at each click, so the column also catches up with
                // instruments added or renamed since the last one.
                showInstrs (true);
                showSection (orvantaTab, "<Orvanta>");
            });
    addTab ("Csound code", FlatButton::Type::native, [this] { showSection (csoundTab, "<CsoundSynthesizer>"); });
    showTab (orvantaTab);
}

// The new editor stays hidden until showTab() picks it. The array owns the file by pointer, so the
// returned reference stays good when more files are added.
OpenFile& CsoundCodeEditor::addEditor (juce::CodeDocument* document, juce::CodeTokeniser* tokeniserToUse)
{
    auto& added = *openFiles.add (std::make_unique<OpenFile> (document, tokeniserToUse));
    added.getEditor().addActionListener (this);
    added.getEditor().onViewChanged = [this] { gutter.update(); };
    addChildComponent (added.getEditor());
    return added;
}

//==============================================================================
juce::String CsoundCodeEditor::getAllText() const
{
    return getMainEditor().getAllText();
}

void CsoundCodeEditor::setAllText (const juce::String& text)
{
    getMainEditor().setAllText (text);
}

void CsoundCodeEditor::highlightLine (const juce::String& text)
{
    getCurrentEditor().highlightLine (text);
}

juce::Range<int> CsoundCodeEditor::getOrvantaSectionRange() const
{
    const auto& document = getCurrentEditor().getDocument();

    for (int line = document.getNumLines(); --line >= 0;)
        if (lines::get (document, line) == "</Orvanta>")
            return { 0, line };

    return {};
}

juce::String CsoundCodeEditor::getCurrentSelectedText() const
{
    return getCurrentEditor().getSelectedText();
}

void CsoundCodeEditor::enableColumnEdit (bool on)
{
    getCurrentEditor().enableColumnEditMode (on);
}

//==============================================================================
void CsoundCodeEditor::addTab (const juce::String& caption, FlatButton::Type type, std::function<void()> action)
{
    addAndMakeVisible (tabButtons.add (std::make_unique<FlatButton> (caption, type, std::move (action))));
}

void CsoundCodeEditor::showTab (int tab)
{
    // Tabs 0 and 1 both show file 0, tab 2 shows file 1 and tab 3 file 2. This is set before
    // anything else because getCurrentEditor() depends on it, and the layout and the gutter below
    // use that.
    currentEditor = std::max (tab - 1, 0);

    for (int i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->setActive (i == tab);

    for (int i = 0; i < openFiles.size(); ++i)
        openFiles[i]->getEditor().setVisible (i == currentEditor);

    // resized() places only the shown editor, so one that was hidden while the panel changed size
    // gets its proper bounds here.
    resized();
    gutter.follow (getCurrentEditor());
    announceShownFile();

    // Only within its own window: an instrument opened from the main window leaves the keyboard there.
    if (isShowing() && getPeer() != nullptr && getPeer()->isFocused())
        getCurrentEditor().grabKeyboardFocus();
}

void CsoundCodeEditor::showSection (Tab tab, const juce::String& tag)
{
    const auto start = getAllText().indexOf (tag);
    // The Csound tab puts the caret just behind its tag, the other tab in front of it. A
    // 19-character tag found at offset 500 gives 519. A missing tag leaves -1, which JUCE's
    // Position takes as the start of the document.
    const auto caret = start >= 0 && tab == csoundTab ? start + tag.length() : start;

    showTab (tab);
    getMainEditor().jumpTo ({ getMainEditor().getDocument(), caret });
}

// Always starts from an empty column. Only instrument buttons are deleted, so a tab button can
// call this from its own click.
void CsoundCodeEditor::showInstrs (bool show)
{
    const auto& document = getMainEditor().getDocument();
    const juce::Font font (13.0f);

    showInstrButtons = show;
    instrButtons.clear();

    // With show false the loop ends at once, and the cleared column stays empty.
    for (int line = 0; show && line < document.getNumLines(); ++line)
    {
        if (const auto caption = lines::getInstrumentCaption (document.getLine (line)))
        {
            addAndMakeVisible (instrButtons.add (std::make_unique<FlatButton> (
                *caption, FlatButton::Type::push, [this, caption] { showInstrument (*caption); })));
            // Measures the whole line, not just the caption. The width never shrinks: it starts at
            // 60 and keeps the widest line met so far, and resized() limits what is used of it.
            instrColumnWidth = std::max (instrColumnWidth, font.getStringWidth (lines::get (document, line)));
        }
    }

    resized();
}

void CsoundCodeEditor::showInstrument (const juce::String& caption)
{
    // Looked up afresh: lines may have moved since the button was made.
    auto& editor = getCurrentEditor();
    const auto& document = editor.getDocument();

    // The first line with an equal caption wins, so two instruments of the same caption lead to
    // the same place. If no line matches, the caret stays where it is.
    for (int line = 0; line < document.getNumLines(); ++line)
        if (lines::getInstrumentCaption (document.getLine (line)) == caption)
            return editor.jumpTo ({ document, line, document.getLine (line).indexOf ("instr") });
}

//==============================================================================
void CsoundCodeEditor::actionListenerCallback (const juce::String& message)
{
    // The rest of a message may come from a file, so only its start tells what it is.
    if (message.startsWith (EditorMessages::helpDisplayPrefix))
    {
        // An action message is only a string, and JUCE delivers it later through the message loop,
        // so the texts are read from the editor as they stand by then. The message ends here and
        // is not sent on.
        helpComp.setTexts (getMainEditor().helpInfo.usage, getMainEditor().helpInfo.account);
        return showHelpStrip (true);
    }

    const bool isSet = message.startsWith (ActionMessages::setBreakpointPrefix);

    // The gutter's mark changes first, and the request then still goes on to the panel's own
    // listeners.
    if (isSet || message.startsWith (ActionMessages::removeBreakpointPrefix))
        gutter.setBreakpoint (ActionMessages::breakpointInstrument (message), isSet);

    sendActionMessage (message);
}

void CsoundCodeEditor::clearBreakpoints()
{
    gutter.clearBreakpoints();
}

void CsoundCodeEditor::showHelpStrip (bool help)
{
    helpComp.setVisible (help);
    searchComp.setVisible (! help);
}

//==============================================================================
void CsoundCodeEditor::paint (juce::Graphics& g)
{
    g.fillAll (EditorTheme::getPanelColour());
}

void CsoundCodeEditor::resized()
{
    constexpr int tabRowHeight = 20, stripHeight = 30, stripGap = 5, buttonHeight = 15;

    // A long comment on an instrument's line must not push the text out of the window.
    const auto column = showInstrButtons ? std::min (instrColumnWidth, getWidth() / 3) : 0;

    // In a panel 900 wide with a column of 300, the tabs start at 320, 423 and 526: each is 100
    // wide with a gap of 3.
    for (int i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->setBounds (column + 20 + 103 * i, 2, 100, buttonHeight);

    for (int i = 0; i < instrButtons.size(); ++i)
        instrButtons[i]->setBounds (2, tabRowHeight + 18 * i, column, buttonHeight);

    // Cut from the outside in: the tab row, the button column, then the strip and its gap at the
    // bottom. What is left is shared by the gutter and the editor, so both have the same top and
    // height, and line numbers can stand beside their lines.
    auto area = getLocalBounds().withTrimmedTop (tabRowHeight).withTrimmedLeft (showInstrButtons ? column + 4 : 0);
    const auto strip = area.removeFromBottom (stripHeight).withTrimmedLeft (Gutter::width);
    area.removeFromBottom (stripGap);

    searchComp.setBounds (strip);
    helpComp.setBounds (strip);
    getCurrentEditor().setBounds (area.withTrimmedLeft (Gutter::width));
    gutter.setBounds (area.withWidth (Gutter::width));
}

} // namespace orvanta
