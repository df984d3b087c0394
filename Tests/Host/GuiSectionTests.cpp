/*
 * Checks how the text of an instrument's GUI becomes widget descriptors, and what reaches the
 * panel, the editor and the file. The first two tests parse a text with GuiSection alone; the
 * others drive a processor made by Rig, with PanelLog and EditorText in place of real windows.
 * PanelLog notes each call as a word and take() empties it, so an expectation covers just the
 * calls since the one before.
 */
#include "Rig.h"

#include "Host/GuiSection.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"

namespace orvanta::test
{
namespace
{

namespace ids = OrvantaIDs;

// Puts the whole list into one text, so that a single comparison checks the number, order and
// values of the descriptors. A property that is not set leaves an empty piece: "X|Y|" is three
// descriptors, the last without one.
juce::String joinProperty (const std::vector<OrvantaGUIClass>& descriptors, const juce::Identifier& name)
{
    juce::StringArray texts;

    for (const auto& descriptor : descriptors)
        texts.add (descriptor.getStringProp (name));

    return texts.joinIntoString ("|");
}

struct EditorText : InstrumentText
{
    juce::String getAllText() const override { return text; }
    void setAllText (const juce::String& newText) override { text = newText; }
    void highlightLine (const juce::String&) override {}
    juce::Result saveInstrument (const juce::File& file) override { return platform::writeTextFile (file, text); }

    juce::String text;
};

struct PanelLog : InstrumentPanel
{
    void clearWidgets() override { calls.add ("clear"); }
    void InsertGUIControls (OrvantaGUIClass descriptor) override { calls.add (descriptor.getStringProp (ids::name)); }
    void setEditMode (bool on) override { calls.add (on ? "edit" : "play"); }
    void updateLayoutEditorFrames() override { calls.add ("frames"); }

    juce::String take() { return std::exchange (calls, {}).joinIntoString (" "); }

    juce::StringArray calls;
};

TEST (GuiSection, CommentsAndTheClosingTagHideLines)
{
    const std::pair<const char*, const char*> cases[] = {
        { "button\n;checkbox\n; checkbox\nknob\n  hslider", "button|hslider" },
        { "/*button\ncheckbox\n*\\\nhslider", "hslider" },
        { "/* button\ncheckbox\n*/\nhslider", "hslider" },
        { "/* button\ncheckbox bounds(1,2,3,4) */\nhslider", "hslider" },
        { "/* a remark */\nbutton\n/* another */ checkbox", "button|checkbox" },
        { "/*/\nbutton", "" },
        { "button\n</ORVANTA>\ncheckbox", "button" },
        { "button\tbounds(1, 2, 3, 4)\n\tcheckbox\tvalue(1)", "button|checkbox" },
    };

    for (const auto& [text, types] : cases)
        EXPECT_EQ (joinProperty (GuiSection (text).interactive, ids::type), types) << text;
}

TEST (GuiSection, NumbersLinesTracksPlantsAndSplitsPads)
{
    const GuiSection section (R"(<Orvanta>
        form caption("Pad"), guirefresh(7)
        groupbox plant("box") {
        ;}
        xypad channel("x", "y"), rangex(1, 5, 2), rangey(-3, 3, 0.5)
        label
        }
        hslider channel("gain"))");

    EXPECT_EQ (joinProperty (section.interactive, ids::name), "xypad2|xypad2dummy|hslider4");
    EXPECT_EQ (joinProperty (section.interactive, ids::channel), "x|y|gain");
    EXPECT_EQ (joinProperty (section.interactive, ids::xychannel), "X|Y|");
    EXPECT_EQ (joinProperty (section.interactive, ids::min), "1|-3|0");
    EXPECT_EQ (joinProperty (section.interactive, ids::value), "2|0.5|50");
    EXPECT_EQ (joinProperty (section.interactive, ids::lineNumber), "4|4|7");
    EXPECT_EQ (joinProperty (section.interactive, ids::reltoplant), "box|box|");
    EXPECT_EQ (joinProperty (section.layout, ids::reltoplant), "||box");
    EXPECT_EQ (section.pluginName, "Pad");
    EXPECT_EQ (section.guiRefreshRate, 7);

    // A caption of two letters and a refresh of 1 are both passed over: the default name stays and
    // no rate is set.
    const GuiSection plain ("form caption(\"ab\"), guirefresh(1)");
    EXPECT_EQ (plain.pluginName, "Untitled Orvanta Patch!");
    EXPECT_FALSE (plain.guiRefreshRate);
}

TEST (GuiSection, RebuildingAppendingAndRemovingReachThePanel)
{
    // The plant is left open on purpose: the next createGUI must not put its widgets into
    // "box"-like leftovers of this text.
    const Rig rig ({ .gui = "groupbox plant(\"unclosed\") {" });
    PanelLog panel;
    EditorText editor;
    rig->setPanel (&panel);
    rig->codeEditor = &editor;
    rig->setGuiEnabled (true);

    rig->createGUI ("button channel(\"a\")\nform caption(\"Named\")\nbutton channel(\"b\")", true);
    EXPECT_EQ (panel.take(), "clear form button0 button2 edit");
    EXPECT_EQ (rig->getInteractiveDescriptor (0).getStringProp (ids::reltoplant), "");
    EXPECT_EQ (rig->getName(), "Named");

    editor.text = "one\ntwo\nBUTTON channel(\"c\")";
    rig->setParameter (1, 0);
    rig->createGUI ("button channel(\"c\")\nbutton channel(\"d\")\nbutton name(\"button0\")", false);
    // The form took number 1 in the first text, so button1 is still free; the next new name passes
    // over button2. A name given in the text is kept, even one already in use.
    EXPECT_EQ (panel.take(), "button1 button3 button0");
    EXPECT_EQ (rig->getInteractiveDescriptor (2).getIntProp (ids::lineNumber), 2);
    EXPECT_EQ (rig->getChannel ("c"), 1);

    rig->removeGUIComponent (0, ids::interactive);
    // There is no layout descriptor 9: nothing is removed, though the panel still updates its
    // frames.
    rig->removeGUIComponent (9, ids::layout);
    EXPECT_EQ (panel.take(), "frames frames");
    EXPECT_EQ (rig->getNumLayoutDescriptors(), 1);
    // Descriptors after the removed one move down: "b" was parameter 1 and is now 0, and the first
    // pending change carries the index 0.
    EXPECT_EQ (rig->getParameterName (0), "b");
    EXPECT_EQ (rig->takeWidgetChanges().values.at (0).index, 0);
    // The panel is declared after the rig and so destroyed before it.
    rig->setPanel (nullptr);
}

TEST (GuiSection, LeavingEditModeWritesForAnExternalEditorButNeverOverANewerFile)
{
    const Rig rig ({});
    PanelLog panel;
    EditorText editor;
    rig->setPanel (&panel);
    rig->codeEditor = &editor;

    // Goes once into edit mode and out again, and returns whether leaving succeeded. What is given
    // as meanwhile runs after the editor's text has changed, but before the mode ends.
    const auto edit = [&] (
                          const juce::String& text, const std::function<void()>& meanwhile = [] {})
    {
        rig->setGuiEnabled (true);
        editor.text = text;
        meanwhile();
        return rig->setGuiEnabled (false).wasOk();
    };

    EXPECT_TRUE (edit ("unsaved"));
    // Without the external editor's setting, leaving succeeds but the file keeps the text it began
    // with.
    EXPECT_EQ (rig.file.loadFileAsString(), Instrument().toText());

    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::externalEditor, 1);
    EXPECT_TRUE (edit ("moved\n"));
    EXPECT_EQ (rig.file.loadFileAsString(), "moved\n");

    // The file changes on disk during edit mode, so leaving must fail and keep the newer text.
    EXPECT_FALSE (edit ("moved again", [&] { rig.folder.write ("Test.csd", "newer"); }));
    EXPECT_EQ (rig.file.loadFileAsString(), "newer");
}

} // namespace
} // namespace orvanta::test
