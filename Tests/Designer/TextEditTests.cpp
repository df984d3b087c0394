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

/** What an operation makes of widget lines, which are numbered from 0. A "|" stands for a line end. */
juce::String after (const juce::String& gui, const std::function<void (GuiText&)>& operation)
{
    const juce::String rest = "</Orvanta>\nif 1 then\rlabel bounds(1, 2, 3, 4)\n}\n";
    GuiText text (gui.replace ("|", "\r\n") + "\r\n" + rest);
    operation (text);

    EXPECT_TRUE (text.toString().endsWith (rest));
    return text.toString().dropLastCharacters (rest.length() + 2).replace ("\r\n", "|");
}

} // namespace

TEST (DesignerText, MovesAWidgetHoweverItsLinePlacesIt)
{
    const std::pair<const char*, const char*> cases[] = {
        { R"x(label text("no bounds"), BOUNDS(1,2,3,4) ; bounds(9))x",
          R"x(label text("no bounds"), BOUNDS(5, 6, 7, 8) ; bounds(9))x" },
        { "label pos(1, 2), size(3, 4)", "label pos(5, 6), size(7, 8)" },
        { "label bounds(1, 2, 3, 4), size(3, 4)", "label bounds(5, 6, 7, 8), size(7, 8)" },
        { "label", "label bounds(5, 6, 7, 8)" },
        { R"x(image plant("p") { ; c)x", R"x(image bounds(5, 6, 7, 8), plant("p") { ; c)x" },
        { R"x(label text("a bounds(1)"), bounds(1, 2, 3, 4))x", R"x(label bounds(5, 6, 7, 8), text("a bounds(1)"))x" },
    };

    for (const auto& [line, moved] : cases)
        EXPECT_EQ (withBounds (line, { 5, 6, 7, 8 }), moved);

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
    const juce::String plant = R"x(image channel("implant"), bounds(1, 1, 9, 9), plant("guiabst_3"){|  label)x";

    EXPECT_EQ (after ("label bounds(0, 0, 5, 5)|" + plant,
                      [] (auto& text) {
                          EXPECT_EQ (duplicateWidgets (text, { 1, 0 }, 42), (LineNumbers { 4, 5 }));
                      }),
               "label bounds(0, 0, 5, 5)|" + plant + "|}|label bounds(42, 42, 5, 5)|"
                   + R"x(image channel("implant"), bounds(43, 43, 9, 9), plant("GUIabst_4"){|  label|})x");

    EXPECT_EQ (after ("image plant(\"guiabst_1\"){|}",
                      [] (auto& text) {
                          insertWidgetsAt (text, "image plant(\"x\"){\n}", { 3, 4 });
                      }),
               "image plant(\"guiabst_1\"){|}|image bounds(3, 4, 160, 120), plant(\"GUIabst_2\"){|}");

    GuiText withoutTag ("label\n<CsoundSynthesizer>\n");
    createPlant (withoutTag, { 0 });
    EXPECT_EQ (withoutTag.toString(), "label\n<CsoundSynthesizer>\n");
}

TEST (DesignerText, MakesAndBreaksPlants)
{
    EXPECT_EQ (after ("rslider bounds(100, 60, 50, 50) ; gain|form|groupbox bounds(90, 120, 80, 16)",
                      [] (auto& text) {
                          createPlant (text, { 2, 0 });
                      }),
               "form|image bounds(90, 60, 80, 76), colour(255, 255, 255, 0), plant(\"GUIabst_1\"){|"
               "groupbox bounds(0, 60, 80, 16)|rslider bounds(10, 0, 50, 50) ; gain|}");

    const juce::String gui = "label|image bounds(30, 40, 200, 100), plant(\"p\")|{|button bounds(5, 5, 60, 25)|; note|"
                             "label bounds(.5, .5, .25, .5)|}";

    EXPECT_EQ (after (gui,
                      [] (auto& text) {
                          breakUpPlant (text, { 0, 1 });
                      }),
               "label|button bounds(35, 45, 60, 25)|; note|label bounds(130, 90, 50, 50)");
    EXPECT_EQ (after (gui, [] (auto& text) { breakUpPlant (text, { 0 }); }), gui);
    EXPECT_EQ (after (gui, [] (auto& text) { createPlant (text, { 0, 1 }); }), gui);
    EXPECT_EQ (after (gui, [] (auto& text) { createPlant (text, {}); }), gui);
}

TEST (DesignerText, APropertyEditRewritesOnlyItsIdentifierOrIsRefused)
{
    struct Case
    {
        const char *line, *property;
        juce::var value;
        const char* expected; // null if refused
    };

    const Case cases[] = {
        { R"x(groupbox config(1), mine(2), plant("p"){ ; c)x", "colour", List { 255, 0, 0, 255 },
          R"x(groupbox config(1), mine(2), plant("p"), colour(255, 0, 0, 255){ ; c)x" },
        { R"x(combobox items("a"), colour("red"))x", "text", List { "x", "y" },
          R"x(combobox items("x", "y"), colour("red"))x" },
        { "label pos(1, 2), size(3, 4)", "left", "20", "label pos(20, 2), size(3, 4)" },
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
        const auto edit = [&] (auto& text) {
            EXPECT_EQ (editProperties (text, 0, { { row.property, row.value } }).wasOk(), row.expected != nullptr)
                << row.line;
        };

        EXPECT_EQ (after (row.line, edit), row.expected != nullptr ? row.expected : row.line);
    }

    const auto line = after ("hslider range(0, 1, 0.5, 1, 0.001)",
                             [] (auto& text) {
                                 EXPECT_TRUE (editProperties (text, 0, { { "max", "880" } }).wasOk());
                             });
    EXPECT_EQ (line, "hslider range(0, 880, 0.5, 1, 0.001)");

    const auto moved =
        after ("hslider range(0, 10, 5)",
               [] (auto& text) {
                   EXPECT_TRUE (editProperties (text, 0, { { "min", "2000" }, { "max", "3000" } }).wasOk());
               });
    EXPECT_EQ (moved, "hslider range(2000, 3000, 5)");
}

TEST (DesignerRepository, StoresPlantsWhereTheyAreOfferedAndNowhereElse)
{
    const TempFolder folder;
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::plantFileDir, folder["a/Plants"].getFullPathName());
    const PlantRepository repository;

    for (const auto* name : { "", " ", "../out", "/tmp/out", "..\\out", "~" })
        EXPECT_TRUE (repository.store (name, { "x" }).failed()) << name;

    EXPECT_FALSE (folder["a"].exists());
    EXPECT_TRUE (repository.store ("pad", { "image {", "}" }).wasOk());
    EXPECT_EQ (folder["a/Plants/pad.plant"].loadFileAsString(), "image {\r\n}");

    folder.write ("a/Plants/Keys/Old/c.plant", "");
    EXPECT_TRUE (repository.contains ("pad") && repository.contains ("c"));
    EXPECT_EQ (repository.getShelves().back().title, "Keys-Old");

    folder.write ("a/Plants/taken.plant/file", "");
    EXPECT_TRUE (repository.store ("taken", { "x" }).failed());
}

} // namespace orvanta::test
