#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/PropertiesDialog.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaGUIClass.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

enum AliasMenu
{
    remove,
    duplicate,
    createPlant,
    breakUpPlant,
    addToRepository
};

/** Turns edit mode on over a panel of this size, as its log tells. */
void enterEditMode (Application& app, const char* size = "400, 200")
{
    app.window.press ("ctrl+e");
    waitFor ("edit mode", [&] { return app.getLog().contains ("bounds(0, 0, " + juce::String (size) + ")"); });
}

/** A menu closes before its item is carried out, and the next click must not come between the two. */
void chooseFromMenuAt (Application& app, juce::Point<int> where, const std::vector<int>& places)
{
    const auto log = app.getLog();
    app.window.click (where, 3);
    Application::chooseFromMenu (places);
    waitFor ("the rebuild", [&] { return app.getLog() != log; });
}

} // namespace

TEST (Designer, BuildsAPanelWithTheMouseThatIsSavedAndPlays)
{
    const TempFolder folder;
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::plantFileDir, folder["Plants"].getFullPathName());

    Tone tone { .widgets = "hslider bounds(10, 10, 200, 30), channel(\"pitch\"), range(220, 880, 440) ; the tone",
                .pitch = "chnget:k(\"pitch\")" };
    const auto file = folder.write ("tone.csd", tone.toText().replace ("size(400, 200)", "size(400, 300)"));

    const JackServer jack;
    Application app;
    app.open (file, tone.caption);
    jack.waitForPitch (440);

    const Window properties ("Properties");
    const auto at = [] (int x, int y) { return Application::onPanel ({ x, y }); };

    const auto choose = [&] (juce::Point<int> where, const std::vector<int>& places)
    { chooseFromMenuAt (app, where, places); };

    // The dialog opens at the end of each gesture on a widget, and would lie in the way of the next.
    const auto drag = [&] (juce::Point<int> from, juce::Point<int> to)
    {
        app.window.drag (from, to);
        properties.waitUntilActive().close();
        properties.waitUntilClosed();
    };

    enterEditMode (app, "400, 300");

    choose (at (20, 60), { 0, 1 });  // a knob
    choose (at (100, 60), { 0, 0 }); // a button
    drag (at (130, 72), at (120, 82));
    drag (at (68, 108), at (78, 118));

    app.window.drag (at (5, 50), at (120, 100));
    choose (at (50, 90), { createPlant });

    app.window.click (at (50, 90), 3);
    Application::chooseFromMenu ({ addToRepository });
    const Window naming ("Add to Repository");
    naming.press ("ctrl+a").type ("strip").takePicture ("designer-naming");
    app.window.takePicture ("designer-plant");
    naming.pressToClose ("Escape");
    waitFor ("the plant file", [&] { return folder["Plants/strip.plant"].existsAsFile(); });

    choose (at (240, 200), { 1, 0 });
    choose (at (50, 90), { breakUpPlant });

    // The copy lies 30 to 69 pixels away, so it always covers this point.
    app.window.click (at (5, 280));
    choose (at (50, 90), { duplicate });
    app.window.takePicture ("designer-duplicate");
    choose (at (99, 139), { remove });

    app.window.click (at (100, 25));

    // The window manager may still be placing the dialog, and the clicks below must not fall on the panel.
    const juce::Point clearOfThePanel (900, 300);
    xdotool ("windowmove " + properties.waitUntilActive().getId() + " "
             + clearOfThePanel.toString().removeCharacters (","));
    waitFor ("the dialog to move", [&] { return properties.getBounds().getPosition() == clearOfThePanel; });

    properties.click (fieldInRow (6)).press ("ctrl+a").type ("990");
    properties.click (fieldInRow (7)).press ("ctrl+a").type ("660").press ("Escape");

    const Window box ("OrvantaCallOutBox");
    properties.click (fieldInRow (11));
    box.pointAt ({ 100, 70 }, "click 1 key Escape").waitUntilClosed();

    properties.waitUntilActive().click (fieldInRow (8));
    box.pointAt ({ 50, 30 }, "click 1 key H z Escape").waitUntilClosed();
    properties.takePicture ("designer-properties");
    properties.close();
    properties.waitUntilClosed();

    app.window.drag (at (396, 296), at (436, 316));
    waitFor ("the larger form", [&] { return app.window.getBounds().getWidth() > 430; });
    app.window.takePicture ("designer-finished");

    app.openSourceEditor().press ("ctrl+s");
    jack.waitForPitch (660);

    const auto saved = file.loadFileAsString();
    const auto colour =
        saved.fromFirstOccurrenceOf ("trackercolour", false, false).upToFirstOccurrenceOf (")", true, false);
    const juce::String knob = "channel(\"rslider\"), range(0, 100, 0)",
                       button = "channel(\"but1\"), text(\"off\", \"on\")";

    tone.widgets =
        juce::StringArray { "hslider bounds(10, 10, 200, 30), channel(\"pitch\"), range(220, 990, 660), trackercolour"
                                + colour + ", text(\"Hz\") ; the tone",
                            "image bounds(240, 200, 130, 60), colour(255, 255, 255, 0), plant(\"GUIabst_2\"){",
                            "rslider bounds(0, 0, 60, 60), " + knob,
                            "button bounds(70, 10, 60, 25), " + button,
                            "}",
                            "rslider bounds(20, 60, 60, 60), " + knob,
                            "button bounds(90, 70, 60, 25), " + button }
            .joinIntoString ("\n");

    EXPECT_EQ (saved, tone.toText().replace ("size(400, 200)", "size(440, 320)"));
    EXPECT_EQ (app.quit(), 0);
}

TEST (Designer, AGroupKeepsItsArrangementAgainstTheEdgeAndWhenDuplicated)
{
    const TempFolder folder;
    const Tone tone { .widgets = "label bounds(40, 100, 60, 16), text(\"a\")\n"
                                 "label bounds(100, 130, 60, 16), text(\"b\")\n"
                                 "image bounds(200, 20, 80, 60), colour(0, 0, 120, 255), plant(\"p\"){\n"
                                 "}" };
    const auto file = folder.write ("tone.csd", tone.toText());

    Application app;
    app.open (file, tone.caption);
    enterEditMode (app);

    const Window properties ("Properties");
    const auto at = [] (int x, int y) { return Application::onPanel ({ x, y }); };

    const auto withCtrl = [&] (juce::Point<int> where)
    {
        app.window.activate().pointAt (where, "keydown ctrl click 1 keyup ctrl");
        properties.waitUntilActive();
    };

    // Out of the way of the clicks on the panel.
    withCtrl (at (50, 105));
    const juce::Point clearOfThePanel (900, 300);
    xdotool ("windowmove " + properties.getId() + " " + clearOfThePanel.toString().removeCharacters (","));
    waitFor ("the dialog to move", [&] { return properties.getBounds().getPosition() == clearOfThePanel; });
    withCtrl (at (110, 135));

    // The first label meets the left edge 40 pixels on; both stop there.
    app.window.drag (at (50, 105), at (-30, 25));

    withCtrl (at (240, 50));
    const auto log = app.getLog();
    app.window.click (at (240, 50), 3);
    Application::chooseFromMenu ({ duplicate });
    waitFor ("the rebuild", [&] { return app.getLog() != log; });
    app.window.takePicture ("designer-group-duplicate");

    app.openSourceEditor().press ("ctrl+s");
    waitFor ("the save", [&] { return file.loadFileAsString() != tone.toText(); });
    const auto lines = juce::StringArray::fromLines (file.loadFileAsString());
    EXPECT_EQ (lines[2], "label bounds(0, 20, 60, 16), text(\"a\")");
    EXPECT_EQ (lines[3], "label bounds(60, 50, 60, 16), text(\"b\")");

    // Copies follow the originals in the text, each moved by the same distance.
    const auto corner = [&] (int line)
    {
        const OrvantaGUIClass widget (lines[line]);
        return widget.getComponentBounds().getPosition();
    };

    ASSERT_TRUE (lines[6].startsWith ("label") && lines[7].startsWith ("label") && lines[8].startsWith ("image"))
        << lines.joinIntoString ("\n");
    const auto offset = corner (6) - corner (2);
    EXPECT_TRUE (offset.x >= 30 && offset.x < 70 && offset.x == offset.y) << offset.toString();
    EXPECT_EQ (corner (7) - corner (3), offset);
    EXPECT_EQ (corner (8) - corner (4), offset);
    EXPECT_EQ (lines[9].trim(), "}");
    EXPECT_EQ (app.quit(), 0);
}

TEST (Designer, AWidgetOfLessThanAPixelHasAFrameThatTheMousePicks)
{
    const TempFolder folder;
    const Tone tone { .widgets = "label bounds(40, 20, 60, 16), text(\"a\")\n"
                                 "rslider bounds(10, 100, 0.5, 60), channel(\"thin\")" };
    const auto file = folder.write ("tone.csd", tone.toText());

    Application app;
    app.open (file, tone.caption);
    enterEditMode (app);

    // Its frame is wider than the knob, which draws nothing. Moved with the label, the knob keeps the width that its
    // line gives.
    app.window.takePicture ("designer-thin-frame");
    app.window.drag (Application::onPanel ({ 5, 15 }), Application::onPanel ({ 120, 170 }));
    app.window.drag (Application::onPanel ({ 70, 28 }), Application::onPanel ({ 90, 28 }));
    const Window properties ("Properties");
    properties.waitUntilActive().close();
    properties.waitUntilClosed();

    // Picked alone.
    app.window.click (Application::onPanel ({ 200, 150 }));
    app.window.click (Application::onPanel ({ 33, 130 }));
    properties.waitUntilActive();
    EXPECT_EQ (properties.click (fieldInRow (1)).copyText(), "30");
    EXPECT_EQ (properties.click (fieldInRow (2)).copyText(), "0.5");

    // The width typed for it is written.
    properties.press ("ctrl+a").type ("60").press ("Escape");
    const auto sourceEditor = app.openSourceEditor();
    const auto repaired = tone.toText()
                              .replace ("bounds(40, 20, 60, 16)", "bounds(60, 20, 60, 16)")
                              .replace ("bounds(10, 100, 0.5, 60)", "bounds(30, 100, 60, 60)");
    waitFor ("the width", [&] { return sourceEditor.copyText() == repaired; });
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

TEST (Designer, ADuplicateOrAnInsertAtTheEdgeStaysWhollyOnThePanel)
{
    const TempFolder folder;
    const Tone tone { .widgets = "rslider bounds(330, 130, 60, 60), channel(\"knob\")" };
    const auto file = folder.write ("tone.csd", tone.toText());

    Application app;
    app.open (file, tone.caption);
    enterEditMode (app);

    const auto at = [] (int x, int y) { return Application::onPanel ({ x, y }); };
    const auto choose = [&] (juce::Point<int> where, const std::vector<int>& places)
    { chooseFromMenuAt (app, where, places); };

    // A knob inserted at the pointer by the right edge stands against it.
    choose (at (395, 100), { 0, 1 });

    // A copy goes 30 to 69 pixels right and down: from here that always meets both edges, where a drag stops too.
    choose (at (360, 160), { duplicate });
    app.window.takePicture ("designer-edge-copies");

    // Each is seen where it stands, and the mouse picks it there.
    const Window properties ("Properties");
    const auto pick = [&] (juce::Point<int> where)
    {
        app.window.click (where);

        // Out of the way of the next click on the panel.
        const juce::Point clearOfThePanel (900, 300);
        xdotool ("windowmove " + properties.waitUntilActive().getId() + " "
                 + clearOfThePanel.toString().removeCharacters (","));
        waitFor ("the dialog to move", [&] { return properties.getBounds().getPosition() == clearOfThePanel; });
        return properties.click (fieldInRow (1)).copyText() + " " + properties.click (fieldInRow (0)).copyText();
    };

    EXPECT_EQ (pick (at (345, 195)), "340 140");
    EXPECT_EQ (pick (at (380, 110)), "350 100");

    app.openSourceEditor().press ("ctrl+s");
    waitFor ("the save", [&] { return file.loadFileAsString() != tone.toText(); });
    const auto lines = juce::StringArray::fromLines (file.loadFileAsString());
    EXPECT_TRUE (lines[3].startsWith ("rslider bounds(350, 100, 50, 50)")) << lines[3];
    EXPECT_EQ (lines[4], "rslider bounds(340, 140, 60, 60), channel(\"knob\")");
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
