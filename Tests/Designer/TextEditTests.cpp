/*
 * Checks the designer's edits as changes of plain text, with no window open. Most tests are tables
 * whose rows pass through after(), which puts the widget lines before an end tag and a fixed tail,
 * runs one operation and hands the lines back for comparison. Tests that need the error message
 * build their GuiText themselves. Line numbers count from 0, so in a row they are the positions of
 * the pieces between the "|" signs. The last test leaves the text and checks which names the plant
 * repository accepts and where it writes them.
 */
#include "Designer/PlantRepository.h"
#include "Designer/Text/GuiEdits.h"
#include "Designer/Text/LineEdits.h"
#include "Designer/Text/PropertyEdits.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

using namespace designer;
using List = juce::Array<juce::var>;

/** A panel of 400 by 300, with the grip that sizes it over its bottom right corner. */
const PanelArea panel { { 0, 0, 400, 300 }, { 382, 282, 18, 18 } };

/** What an operation makes of widget lines, which are numbered from 0. A "|" stands for a line end. */
juce::String after (const juce::String& gui, const std::function<void (GuiText&)>& operation)
{
    // The tail is a trap for edits that go too far: it has a lone "\r", a line that looks like a
    // widget and a brace that closes nothing. An operation that reads past the end tag or evens
    // out line ends would change it.
    const juce::String rest = "</Orvanta>\nif 1 then\rlabel bounds(1, 2, 3, 4)\n}\n";
    GuiText text (gui.replace ("|", "\r\n") + "\r\n" + rest);
    operation (text);

    EXPECT_TRUE (text.toString().endsWith (rest));
    // The 2 is the "\r\n" put in front of the tail. Only "\r\n" turns back into "|", so an
    // operation that writes a bare "\n" shows up as a difference.
    return text.toString().dropLastCharacters (rest.length() + 2).replace ("\r\n", "|");
}

} // namespace

TEST (DesignerText, MovesAWidgetHoweverItsLinePlacesIt)
{
    // Identifiers match in either case, and those in comments do not count. Where pos or size
    // stands, it is rewritten in place, even next to bounds. Where no place is given, bounds goes
    // right after the widget's name. A quoted "bounds(" makes the real one move ahead of the text,
    // while the quoted "no bounds", which has no bracket, leaves it where it was.
    const std::pair<const char*, const char*> cases[] = {
        { R"x(label text("no bounds"), BOUNDS(1,2,3,4) ; bounds(9))x",
          R"x(label text("no bounds"), BOUNDS(5, 6, 7, 8) ; bounds(9))x" },
        { "label pos(1, 2), size(3, 4)", "label pos(5, 6), size(7, 8)" },
        { "label bounds(1, 2, 3, 4), size(3, 4)", "label bounds(5, 6, 7, 8), size(7, 8)" },
        { "label", "label bounds(5, 6, 7, 8)" },
        { R"x(image plant("p") { ; c)x", R"x(image bounds(5, 6, 7, 8), plant("p") { ; c)x" },
        { R"x(label text("a bounds(1)"), bounds(1, 2, 3, 4))x", R"x(label bounds(5, 6, 7, 8), text("a bounds(1)"))x" },
        { "label\ttext(\"A\")", "label bounds(5, 6, 7, 8),\ttext(\"A\")" },
        { "label\tbounds(1, 2, 3, 4)", "label\tbounds(5, 6, 7, 8)" },
    };

    for (const auto& [line, moved] : cases)
        EXPECT_EQ (withBounds (line, { 5, 6, 7, 8 }), moved);

    // What gives the same pixels stays as the line gives it: a width of half a pixel is no width of 0.
    EXPECT_EQ (withBounds ("rslider bounds(10, 100, 0.5, 60.7)", { 30, 100, 0, 60 }),
               "rslider bounds(30, 100, 0.5, 60.7)");
    // Pixels are whole numbers: 1.5 already gives 1 and 0.25 already gives 0, so both stay as
    // written, while 2 becomes 9 and 4 becomes 5.
    EXPECT_EQ (withBounds ("label pos(1.5, 2), size(0.25, 4)", { 1, 9, 0, 5 }), "label pos(1.5, 9), size(0.25, 5)");

    // Only the form line gains a size. The label keeps its own, and the quoted "form" does not
    // make it a form.
    EXPECT_EQ (
        after (R"x(form caption("a")|label size(1, 2), text("form"))x", [] (auto& t) { setFormSize (t, 640, 480); }),
        R"x(form caption("a"), size(640, 480)|label size(1, 2), text("form"))x");
}

TEST (DesignerText, DeletesOnlyTheWidgetsOwnLines)
{
    const std::tuple<const char*, LineNumbers, const char*> cases[] = {
        { "label|;label|label|button", { 2, -99, 1, 7 }, "label|;label|button" },
        { "image plant(\"a\"){|label text(\"}\")|; note|}|button", { 0 }, "button" },
        { "button|image plant(\"a\"){|label|; note", { 1 }, "button|; note" },
        { "image plant(\"a\"){|label|image plant(\"b\"){|label|}|button", { 2 }, "image plant(\"a\"){|label|}|button" },
        { "/* a|b */ label|button", { 1 }, "/* a|b */ |button" },
    };

    for (const auto& row : cases)
        EXPECT_EQ (after (std::get<0> (row), [&] (auto& text) { text.remove (std::get<1> (row)); }), std::get<2> (row));
}

TEST (DesignerText, AddsOutsideOpenPlantsAndUnderFreeNames)
{
    // This plant is left open on purpose, and its name differs from the generated ones in case.
    const juce::String plant = R"x(image channel("implant"), bounds(1, 1, 9, 9), plant("guiabst_3"){|  label)x";

    EXPECT_EQ (after ("label bounds(0, 0, 5, 5)|" + plant,
                      [] (auto& text) {
                          EXPECT_EQ (duplicateWidgets (text, { 1, 0 }, 42, panel), (LineNumbers { 4, 5 }));
                      }),
               "label bounds(0, 0, 5, 5)|" + plant + "|}|label bounds(42, 42, 5, 5)|"
                   + R"x(image channel("implant"), bounds(43, 43, 9, 9), plant("GUIabst_4"){|  label|})x");

    // The inserted plant gives no bounds, so it takes the point as its corner and gets a size of
    // 160 by 120. Its own name "x" is replaced by the next free one.
    EXPECT_EQ (after ("image plant(\"guiabst_1\"){|}",
                      [] (auto& text) {
                          insertWidgetsAt (text, "image plant(\"x\"){\n}", { 3, 4 }, panel);
                      }),
               "image plant(\"guiabst_1\"){|}|image bounds(3, 4, 160, 120), plant(\"GUIabst_2\"){|}");

    // Without an end tag there is no widget section to work in, so the text must stay as it is.
    GuiText withoutTag ("label\n<CsoundSynthesizer>\n");
    createPlant (withoutTag, { 0 });
    EXPECT_EQ (withoutTag.toString(), "label\n<CsoundSynthesizer>\n");
}

TEST (DesignerText, MakesAndBreaksPlants)
{
    // The plant takes the smallest rectangle around both widgets: x from 90 to 170 and y from 60
    // to 136, so 90, 60, 80, 76. The children are then measured from its corner, which puts the
    // slider at 100 - 90 = 10 and 60 - 60 = 0. They stand in the order of the picks, groupbox
    // first, and the slider's comment travels with it.
    EXPECT_EQ (after ("rslider bounds(100, 60, 50, 50) ; gain|form|groupbox bounds(90, 120, 80, 16)",
                      [] (auto& text) {
                          createPlant (text, { 2, 0 });
                      }),
               "form|image bounds(90, 60, 80, 76), colour(255, 255, 255, 0), plant(\"GUIabst_1\"){|"
               "groupbox bounds(0, 60, 80, 16)|rslider bounds(10, 0, 50, 50) ; gain|}");

    // The fractions are shares of the plant's 200 by 100. Broken up, the label lands at 30 + 0.5 *
    // 200 = 130 and 40 + 0.5 * 100 = 90, and is 50 by 50.
    const juce::String gui = "label|image bounds(30, 40, 200, 100), plant(\"p\")|{|button bounds(5, 5, 60, 25)|; note|"
                             "label bounds(.5, .5, .25, .5)|}";

    EXPECT_EQ (after (gui,
                      [] (auto& text) {
                          breakUpPlant (text, { 0, 1 });
                      }),
               "label|button bounds(35, 45, 60, 25)|; note|label bounds(130, 90, 50, 50)");
    // Nothing changes when no plant is picked to break up, nor when the picks for a new plant
    // include a plant or are empty.
    EXPECT_EQ (after (gui, [] (auto& text) { breakUpPlant (text, { 0 }); }), gui);
    EXPECT_EQ (after (gui, [] (auto& text) { createPlant (text, { 0, 1 }); }), gui);
    EXPECT_EQ (after (gui, [] (auto& text) { createPlant (text, {}); }), gui);
}

TEST (DesignerText, APropertyEditRewritesOnlyItsIdentifierOrIsRefused)
{
    // One edit of one property. The property has the name the designer shows, which need not be
    // the identifier in the text: "text" of a combobox is written to items, and "left" to the
    // first number of pos or bounds.
    struct Case
    {
        const char *line, *property;
        juce::var value;
        const char* expected; // null if refused
    };

    // A new identifier goes before the brace that opens a plant, and a min of 0 drops the
    // identifier altogether. Empty text is written as a space. Semicolons, brackets and quotes
    // inside a text are refused. Numbers are read leniently but written plainly, so " +3e0 "
    // becomes 3 and "-.5" becomes -0.5, while infinite values, nan and words are refused.
    const Case cases[] = {
        { R"x(groupbox config(1), mine(2), plant("p"){ ; c)x", "colour", List { 255, 0, 0, 255 },
          R"x(groupbox config(1), mine(2), plant("p"), colour(255, 0, 0, 255){ ; c)x" },
        { R"x(combobox items("a"), colour("red"))x", "text", List { "x", "y" },
          R"x(combobox items("x", "y"), colour("red"))x" },
        { "label pos(1, 2), size(3, 4)", "left", "20", "label pos(20, 2), size(3, 4)" },
        { "rslider bounds(10, 100, 0.5, 60)", "left", "20", "rslider bounds(20, 100, 0.5, 60)" },
        { "image line(2), shape(\"sharp\")", "line", "3", "image line(3), shape(\"sharp\")" },
        { "hslider min(5), max(9)", "min", "0", "hslider max(9)" },
        { R"x(xypad channel("x", "y"))x", "ychannel", "up", R"x(xypad channel("x", "up"))x" },
        { "image file(\"a.png\")", "file", "/b c.png", "image file(\"/b c.png\")" },
        { "label text(\"a\")", "text", "", "label text(\" \")" },
        { "label text(\"a\")", "text", "a; b", nullptr },
        { "label text(\"a\")", "text", "(a)", nullptr },
        { "label text(\"a\")", "text", "5\" disk", nullptr },
        { "label tablecolour(), text(\"a\")", "text", "b", nullptr },
        { "image plant(\"p\"){", "plant", "", nullptr },
        { "image", "plant", "p", nullptr },
        { "xypad rangex(0, 1, 0)", "rangex", "5", nullptr },
        { "image line(2)", "line", "thick", nullptr },
        { "image line(2)", "line", " +3e0 ", "image line(3)" },
        { "image line(2)", "line", "-.5", "image line(-0.5)" },
        { "hslider range(100, 1000, 440)", "value", "1e999", nullptr },
        { "hslider range(100, 1000, 440)", "value", "-inf", nullptr },
        { "hslider range(100, 1000, 440)", "value", "nan", nullptr },
        { "hslider range(100, 1000, 440)", "min", "1000", nullptr },
        { "hslider range(100, 1000, 440)", "max", "99", nullptr },
        { "xypad rangex(0, 1, 0)", "minx", "2", nullptr },
        { "label bounds(40, 100, 60, 16)", "width", "0", nullptr },
        { "label bounds(40, 100, 60, 16)", "height", "", nullptr },
        { "label bounds(40, 100, 60, 16), min(5)", "min", "50", "label bounds(40, 100, 60, 16), min(50)" },
        { "gentable tablenumber(1)", "tablenumber", List { "1:2", "3" }, "gentable tablenumber(1:2,3)" },
    };

    for (const auto& row : cases)
    {
        const auto edit = [&] (auto& text)
        {
            EXPECT_EQ (editProperties (text, 0, { { row.property, row.value } }, panel).wasOk(),
                       row.expected != nullptr)
                << row.line;
        };

        // A refused edit is held to the unchanged line, so an edit that fails after writing half
        // of its change is caught as well.
        EXPECT_EQ (after (row.line, edit), row.expected != nullptr ? row.expected : row.line);
    }

    // The new max replaces one number of five; the value, the skew and the step after it must keep
    // their places.
    const auto line = after ("hslider range(0, 1, 0.5, 1, 0.001)",
                             [] (auto& text) {
                                 EXPECT_TRUE (editProperties (text, 0, { { "max", "880" } }, panel).wasOk());
                             });
    EXPECT_EQ (line, "hslider range(0, 880, 0.5, 1, 0.001)");

    // Taken one by one, the first edit would fail, since a min of 2000 lies above the old max of
    // 10. The three are therefore checked as the range they make together.
    const auto moved = after (
        "hslider range(0, 10, 5)",
        [] (auto& text)
        {
            EXPECT_TRUE (
                editProperties (text, 0, { { "min", "2000" }, { "max", "3000" }, { "value", "2500" } }, panel).wasOk());
        });
    EXPECT_EQ (moved, "hslider range(2000, 3000, 2500)");
}

TEST (DesignerText, TheNumbersOfOneIdentifierAreCheckedAgainstEachOther)
{
    // The value may equal either end, but min and max may not equal each other. With min set to 1,
    // both the value 0.5 and the max 1 are in its way, and the message names the max. Each axis of
    // an xypad is checked by itself. Items count from 1, so three items allow 1 to 3, and
    // shortening the list to two is refused while the value is 3. With populate the line does not
    // tell how many items there are, so only the lower end is checked: 40 passes and 0 does not.
    const std::tuple<const char*, juce::NamedValueSet, const char*> cases[] = {
        { "rslider range(0, 1, 0.5)", { { "value", "5" } }, "\"5\" must not be above the max, 1" },
        { "rslider range(0, 1, 0.5)", { { "value", "-2" } }, "\"-2\" must not be below the min, 0" },
        { "rslider range(0, 1, 0.5)", { { "value", "1" } }, nullptr },
        { "rslider range(0, 1, 0.5)", { { "value", "0" } }, nullptr },
        { "rslider range(0, 1, 0.5)", { { "min", "0.7" } }, "\"0.7\" must not be above the value, 0.5" },
        { "rslider range(0, 1, 0.5)", { { "min", "0.5" } }, nullptr },
        { "rslider range(0, 1, 0.5)", { { "max", "0.2" } }, "\"0.2\" must not be below the value, 0.5" },
        { "rslider range(0, 1, 0.5)", { { "min", "1" } }, "\"1\" must be below the max, 1" },
        { "rslider range(0, 1, 0.5)", { { "max", "0" } }, "\"0\" must be above the min, 0" },
        { "rslider range(0, 1, 0.5)", { { "min", "2" }, { "max", "3" }, { "value", "2.5" } }, nullptr },
        { "rslider range(0, 1, 0.5)", { { "min", "2" }, { "max", "3" } }, "\"2\" must not be above the value, 0.5" },
        { "hslider range(0, 1, 0.5)", { { "value", "1.5" } }, "\"1.5\" must not be above the max, 1" },
        { "vslider range(0, 1, 0.5)", { { "value", "-0.5" } }, "\"-0.5\" must not be below the min, 0" },
        { "numberbox range(0, 1, 0.5)", { { "value", "5" } }, "\"5\" must not be above the max, 1" },
        { "xypad rangex(0, 1, 0), rangey(0, 1, 0)", { { "valuex", "5" } }, "\"5\" must not be above the maxx, 1" },
        { "xypad rangex(0, 1, 0), rangey(0, 1, 0)", { { "valuey", "-1" } }, "\"-1\" must not be below the miny, 0" },
        { "xypad rangex(0, 1, 0), rangey(0, 1, 0)", { { "maxy", "-1" } }, "\"-1\" must be above the miny, 0" },
        { "xypad rangex(0, 1, 0), rangey(0, 1, 0)", { { "valuex", "1" }, { "valuey", "0.5" } }, nullptr },
        { "checkbox value(0)", { { "value", "1" } }, nullptr },
        { "checkbox value(0)", { { "value", "5" } }, "\"5\" must be 0 for off or 1 for on" },
        { "checkbox value(0)", { { "value", "0.5" } }, "\"0.5\" must be 0 for off or 1 for on" },
        { "button value(1)", { { "value", "-1" } }, "\"-1\" must be 0 for off or 1 for on" },
        { "button value(1)", { { "value", "0" } }, nullptr },
        { "combobox items(\"a\", \"b\", \"c\")", { { "value", "3" } }, nullptr },
        { "combobox items(\"a\", \"b\", \"c\")",
          { { "value", "7" } },
          "\"7\" must be the number of an item, from 1 to 3" },
        { "combobox items(\"a\", \"b\", \"c\")",
          { { "value", "0" } },
          "\"0\" must be the number of an item, from 1 to 3" },
        { "combobox items(\"a\", \"b\", \"c\")",
          { { "value", "1.5" } },
          "\"1.5\" is not a whole number: it must be the number of an item, from 1 to 3" },
        { "combobox items(\"a\", \"b\", \"c\"), value(3)",
          { { "text", List { "a", "b" } } },
          "the value, 3, would name no item" },
        { "combobox items(\"a\", \"b\"), value(2)", { { "text", List { "x", "y", "z" } }, { "value", "3" } }, nullptr },
        { "combobox populate(\"*.snaps\")", { { "value", "40" } }, nullptr },
        { "combobox populate(\"*.snaps\")", { { "value", "0" } }, "\"0\" must be the number of an item, from 1" },
    };

    for (const auto& [line, edits, refusal] : cases)
    {
        const auto before = juce::String (line) + "\n</Orvanta>\n";
        GuiText text (before);
        const auto result = editProperties (text, 0, edits, panel);
        const auto where = juce::String (line) + " " + edits.getName (0).toString();

        if (refusal != nullptr)
        {
            // Only the first ": " is cut off, with what stands before it, so a reason may contain
            // a colon of its own. An edit that went through has an empty message and fails here
            // too.
            EXPECT_EQ (result.getErrorMessage().fromFirstOccurrenceOf (": ", false, false),
                       juce::String (refusal) + ".")
                << where;
            // A refusal must leave every character alone, the line end and the tag included.
            EXPECT_EQ (text.toString(), before) << where;
            continue;
        }

        ASSERT_TRUE (result.wasOk()) << where << ": " << result.getErrorMessage();
        // Reads the written line back through the widget parser, so what counts is the number a
        // widget would get and not how it is spelled.
        const OrvantaGUIClass written (text.getCode (0));

        for (const auto& edit : edits)
        {
            // A list, such as the items of a combobox, has no single number to compare.
            if (! edit.value.isArray())
            {
                EXPECT_EQ (written.getDoubleProp (edit.name), edit.value.toString().getDoubleValue()) << where;
            }
        }
    }
}

TEST (DesignerText, EveryRoadThatPlacesAWidgetKeepsItWhereTheMouseReachesIt)
{
    // The small label's top, 290, lies in the rows of the grip, which starts at 382, 282. Its left
    // may therefore go only to 381, while the knob, whose top is 230, may go to 399.
    const juce::String knob = "rslider bounds(330, 230, 60, 60)", small = "label bounds(300, 290, 10, 10)";
    const juce::String plant = "image bounds(10, 10, 100, 50), plant(\"p\"){\nlabel bounds(5, 5, 20, 10)\n}";
    const juce::String onThePanel = "to keep the widget's corner on the panel";

    // Typed: the top left corner stays on the panel, clear of the grip; the rest may lie beyond the edge.
    const std::tuple<juce::String, int, const char*, const char*, juce::String> typed[] = {
        { knob, 0, "left", "0", "rslider bounds(0, 230, 60, 60)" },
        { knob, 0, "top", "0", "rslider bounds(330, 0, 60, 60)" },
        { knob, 0, "left", "399", "rslider bounds(399, 230, 60, 60)" },
        { knob, 0, "left", "400", "\"400\" is too large: it must be from 0 to 399 " + onThePanel },
        { knob, 0, "left", "5000", "\"5000\" is too large: it must be from 0 to 399 " + onThePanel },
        { knob, 0, "top", "299", "rslider bounds(330, 299, 60, 60)" },
        { knob, 0, "top", "300", "\"300\" is too large: it must be from 0 to 299 " + onThePanel },
        { knob, 0, "width", "5000", "rslider bounds(330, 230, 5000, 60)" },
        { small, 0, "left", "0", "label bounds(0, 290, 10, 10)" },
        { small, 0, "left", "381", "label bounds(381, 290, 10, 10)" },
        { small, 0, "left", "382",
          "\"382\" is too large: at this top it must be from 0 to 381 to keep the widget's corner clear of the grip "
          "that sizes the panel" },
        { "label bounds(390, 10, 10, 10)", 0, "top", "281", "label bounds(390, 281, 10, 10)" },
        { "label bounds(390, 10, 10, 10)", 0, "top", "299",
          "\"299\" is too large: at this left it must be from 0 to 281 to keep the widget's corner clear of the grip "
          "that sizes the panel" },
        { "label bounds(10, 10, 10, 10)", 0, "top", "299", "label bounds(10, 299, 10, 10)" },
        { plant, 1, "left", "99", "label bounds(99, 5, 20, 10)" },
        { plant, 1, "left", "100",
          "\"100\" is too large: it must be from 0 to 99 to keep the widget's corner inside its plant" },
        { plant, 1, "top", "50",
          "\"50\" is too large: it must be from 0 to 49 to keep the widget's corner inside its plant" },
    };

    for (const auto& [lines, line, property, number, expected] : typed)
    {
        // The line is edited directly instead of through after(), since the message of a refusal
        // has to be compared in full.
        const auto before = lines + "\n</Orvanta>\n";
        GuiText text (before);
        const auto result = editProperties (text, line, { { property, number } }, panel);
        const auto where = lines + ": " + property + " " + number;

        // An expected text that starts with a quote is the reason for a refusal; any other is the
        // line as it should read afterwards.
        if (expected.startsWithChar ('"'))
            EXPECT_EQ (result.getErrorMessage(),
                       "The " + juce::String (property) + " was not changed: " + expected + ".")
                << where;
        else
            EXPECT_EQ (text.getCode (line), expected) << where << ": " << result.getErrorMessage();
    }

    // Duplicated or inserted: wholly inside, together, as a drag would hold them.
    const std::tuple<juce::String, std::function<void (GuiText&)>, juce::String> placed[] = {
        { knob, [] (auto& text) { duplicateWidgets (text, { 0 }, 41, panel); }, "rslider bounds(340, 240, 60, 60)" },
        { "label bounds(10, 10, 50, 20)", [] (auto& text) { duplicateWidgets (text, { 0 }, 41, panel); },
          "label bounds(51, 51, 50, 20)" },
        { "image bounds(0, 250, 500, 100)", [] (auto& text) { duplicateWidgets (text, { 0 }, 41, panel); },
          "image bounds(0, 200, 500, 100)" },
        { "label bounds(300, 10, 50, 20)|label bounds(10, 270, 50, 20)",
          [] (auto& text) {
              // The pair moves as one. Downwards, the second label has room for only 300 - 20 -
              // 270 = 10 of the 41 pixels, so the first also moves by 10, from 10 to 20. Sideways,
              // both have room for the full 41.
              duplicateWidgets (text, { 0, 1 }, 41, panel);
          },
          "label bounds(341, 20, 50, 20)|label bounds(51, 280, 50, 20)" },
        { "label",
          [] (auto& text) {
              // The point would be the top left corner, but 200 by 200 fits no further than 400 -
              // 200 = 200 and 300 - 200 = 100.
              insertWidgetsAt (text, "xypad bounds(0, 0, 200, 200)", { 390, 290 }, panel);
          },
          "xypad bounds(200, 100, 200, 200)" },
        { "label",
          [] (auto& text) {
              // Only the height is short of room: 300 - 15 = 285, while the left stays 0.
              insertWidgetsAt (text, "label bounds(0, 0, 50, 15)", { 0, 290 }, panel);
          },
          "label bounds(0, 285, 50, 15)" },
        { "label",
          [] (auto& text)
          {
              // Only the plant is held inside the panel: 400 - 160 = 240 and 300 - 120 = 180. Its
              // child reaches 200, past the plant's width of 160, and keeps its bounds.
              insertWidgetsAt (text, "image bounds(5, 5, 160, 120), plant(\"q\"){\nlabel bounds(150, 5, 50, 15)\n}",
                               { 350, 250 }, panel);
          },
          "image bounds(240, 180, 160, 120), plant(\"GUIabst_1\"){|label bounds(150, 5, 50, 15)|}" },
    };

    // The originals must come back unchanged, with the new lines right behind them.
    for (const auto& [lines, operation, expected] : placed)
        EXPECT_EQ (after (lines, operation), lines + "|" + expected) << lines;
}

TEST (DesignerRepository, StoresPlantsWhereTheyAreOfferedAndNowhereElse)
{
    const TempFolder folder;
    // Neither folder of this path exists yet, which lets the test see when the repository creates
    // them.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::plantFileDir, folder["a/Plants"].getFullPathName());
    const PlantRepository repository;

    // Each of these is blank or could lead out of the plant folder if it were joined to a path,
    // with either kind of slash or with "~".
    for (const auto* name : { "", " ", "../out", "/tmp/out", "..\\out", "~" })
        EXPECT_TRUE (repository.store (name, { "x" }).failed()) << name;

    // A refused name must not even leave an empty folder behind.
    EXPECT_FALSE (folder["a"].exists());
    // The first accepted name creates the missing folders. The lines are joined by "\r\n", with
    // none after the last.
    EXPECT_TRUE (repository.store ("pad", { "image {", "}" }).wasOk());
    EXPECT_EQ (folder["a/Plants/pad.plant"].loadFileAsString(), "image {\r\n}");

    // A plant deeper down is found by its bare name, and its shelf is titled after the folders
    // that lead to it, joined by a dash.
    folder.write ("a/Plants/Keys/Old/c.plant", "");
    EXPECT_TRUE (repository.contains ("pad") && repository.contains ("c"));
    EXPECT_EQ (repository.getShelves().back().title, "Keys-Old");

    // Writing a file below it makes "taken.plant" a folder, so the plant of that name cannot be
    // written and store() has to report it.
    folder.write ("a/Plants/taken.plant/file", "");
    EXPECT_TRUE (repository.store ("taken", { "x" }).failed());
}

} // namespace orvanta::test
