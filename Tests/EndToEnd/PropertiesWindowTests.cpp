/*
 * Drives the properties dialog of edit mode as a user would, and checks what each edit does to the
 * field, the source text and the sound. Every test writes the same tone to a temporary folder and
 * builds a Designer on it, which opens the file and enters edit mode. A click on a widget's point
 * then picks it, and the dialog's fields are reached by row number through fieldInRow. Refusals
 * are read from a message box and the log, accepted edits from the source editor's text. The
 * points, rows and expected numbers all depend on the bounds and ranges in the tone, so they have
 * to change together.
 */
#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/PropertiesDialog.h"
#include "EndToEnd/Tone.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** A slider that sets the pitch, a label below it, a knob beside them, two labels by the grip in the corner, and a
    check box and a combo box beneath.
*/
const Tone tone { .widgets = "hslider bounds(10, 10, 200, 30), channel(\"pitch\"), range(220, 880, 440)\n"
                             "label bounds(40, 100, 60, 16), text(\"hello\")\n"
                             "rslider bounds(300, 20, 80, 80), channel(\"knob\")\n"
                             "label bounds(300, 190, 60, 10), text(\"low\")\n"
                             "label bounds(390, 100, 10, 10), text(\"right\")\n"
                             "checkbox bounds(10, 140, 80, 20), channel(\"on\")\n"
                             "combobox bounds(120, 140, 80, 20), channel(\"wave\"), items(\"sine\", \"saw\")",
                  .pitch = "chnget:k(\"pitch\")" };

// Each point lies within its widget's bounds in the tone: the knob's 340, 60 is the middle of 300,
// 20, 80, 80.
const auto slider = Application::onPanel ({ 100, 25 }), label = Application::onPanel ({ 50, 105 }),
           knob = Application::onPanel ({ 340, 60 }), low = Application::onPanel ({ 330, 195 }),
           right = Application::onPanel ({ 395, 105 }), checkbox = Application::onPanel ({ 50, 150 }),
           comboBox = Application::onPanel ({ 160, 150 });

/** The program in edit mode, on the tone. */
struct Designer
{
    // Returns only once the log shows the panel's bounds, because a click made before edit mode
    // would not pick a widget.
    explicit Designer (const juce::File& file)
    {
        app.open (file, tone.caption);
        app.window.press ("ctrl+e");
        waitFor ("edit mode", [&] { return app.getLog().contains ("bounds(0, 0, 400, 200)"); });
    }

    /** Types into a field of the dialog as a person does, and commits. */
    void enter (int row, const juce::String& typed) const
    {
        // Ctrl+A selects what the field held, so the typed text replaces it instead of joining it.
        // Escape is what commits.
        properties.click (fieldInRow (row)).press ("ctrl+a").type (typed).press ("Escape");
    }

    /** Waits for the message box, and closes it. */
    void waitForMessage (const juce::String& message) const
    {
        // The box is answered before the log is read, so it is out of the way of the next click.
        // The log is searched from its start, so a message seen before would match at once; the
        // cases below each have their own.
        Window ("Orvanta Message").waitUntilActive().takePicture ("properties-message");
        Application::answer ("Ok");
        waitFor (message.quoted(), [&] { return app.getLog().contains (message); });
    }

    // Clicking gives the field the keyboard, so the text copied is that of the field and not of
    // the window used before.
    juce::String readField (int row) const { return properties.click (fieldInRow (row)).copyText(); }

    Application app;
    const Window properties { "Properties" };
};

} // namespace

// Each case picks a widget, types a number that it must refuse, and expects both the explanation
// and the old number back in the field. As nothing is accepted, every case starts from the values
// in the tone and their order does not matter.
TEST (Properties, RefusesANumberThatTheWidgetCannotUseAndShowsTheOneThatStands)
{
    const TempFolder folder;
    const auto file = folder.write ("tone.csd", tone.toText());

    // Declared before the designer, so the server runs before the program starts and outlives it.
    const JackServer jack;
    Designer designer (file);

    struct Case
    {
        juce::Point<int> widget;
        int row;
        const char* typed;
        juce::String message;
        const char* standing;
    };

    const juce::String floats = "it must be from -3.40282e+38 to 3.40282e+38.";

    // Rows as fieldInRow counts them: width, row 2, is at y = 32 + 22 * 2 = 76. The row of the
    // value depends on the widget: 7 for the slider and the combo box, 6 for the check box.
    enum Row
    {
        top = 0,
        left = 1,
        width = 2,
        height = 3,
        min = 5,
        max = 6,
        value = 7,
        checkboxValue = 6
    };

    const juce::String pixels = "it must be from 1 to 32768.";
    // The panel is 400 by 200, so a corner may be at 399, 199 at most. Beside the grip the limit
    // is 18 pixels short of the edge: "low", at top 190, may go left to 382, and "right", at left
    // 390, may go down to 182.
    const juce::String onThePanel = "to keep the widget's corner on the panel.",
                       clearOfTheGrip = "to keep the widget's corner clear of the grip that sizes the panel.";

    // A size below a pixel, or a place above the panel, would leave the knob where the mouse cannot reach it.
    const Case cases[] = {
        { knob, width, "0.5", "The width was not changed: \"0.5\" is too small: " + pixels, "80" },
        { knob, height, "0.99", "The height was not changed: \"0.99\" is too small: " + pixels, "80" },
        { knob, top, "-5000", "The top was not changed: \"-5000\" is too small: it must be from 0 to 32768.", "20" },
        { slider, value, "1e999", "The value was not changed: \"1e999\" is too large: " + floats, "440" },
        { slider, value, "-inf", "The value was not changed: \"-inf\" is too small: " + floats, "440" },
        { slider, value, "nan", "The value was not changed: \"nan\" is not a number.", "440" },
        { slider, min, "2000", "The min was not changed: \"2000\" must be below the max, 880.", "220" },
        { slider, max, "220", "The max was not changed: \"220\" must be above the min, 220.", "880" },
        { slider, value, "1000", "The value was not changed: \"1000\" must not be above the max, 880.", "440" },
        { slider, value, "-2", "The value was not changed: \"-2\" must not be below the min, 220.", "440" },
        { slider, min, "500", "The min was not changed: \"500\" must not be above the value, 440.", "220" },
        { slider, max, "400", "The max was not changed: \"400\" must not be below the value, 440.", "880" },
        { knob, left, "400", "The left was not changed: \"400\" is too large: it must be from 0 to 399 " + onThePanel,
          "300" },
        { knob, left, "5000", "The left was not changed: \"5000\" is too large: it must be from 0 to 399 " + onThePanel,
          "300" },
        { knob, top, "200", "The top was not changed: \"200\" is too large: it must be from 0 to 199 " + onThePanel,
          "20" },
        { low, left, "390",
          "The left was not changed: \"390\" is too large: at this top it must be from 0 to 382 " + clearOfTheGrip,
          "300" },
        { right, top, "190",
          "The top was not changed: \"190\" is too large: at this left it must be from 0 to 182 " + clearOfTheGrip,
          "100" },
        { label, width, "abc", "The width was not changed: \"abc\" is not a number.", "60" },
        { label, width, "0", "The width was not changed: \"0\" is too small: " + pixels, "60" },
        { label, width, "2.5", "The width was not changed: \"2.5\" is not a whole number.", "60" },
        { checkbox, checkboxValue, "2", "The value was not changed: \"2\" must be 0 for off or 1 for on.", "0" },
        { comboBox, value, "3", "The value was not changed: \"3\" must be the number of an item, from 1 to 2.", "1" },
    };

    for (const auto& row : cases)
    {
        designer.app.window.click (row.widget);
        designer.enter (row.row, row.typed);
        designer.waitForMessage (row.message);
        // The field must have gone back to the standing value, not kept what was typed.
        EXPECT_EQ (designer.readField (row.row), row.standing) << row.typed;
    }

    // The knob is where it was, and a click there picks it.
    designer.app.window.click (knob);
    EXPECT_EQ (designer.readField (top), "20");
    EXPECT_EQ (designer.readField (width), "80");

    designer.properties.takePicture ("properties-refused");
    // Saving writes the editor's text out, so an equal file proves that no refused number reached
    // the source. It also leaves nothing unsaved, so quitting asks nothing.
    designer.app.openSourceEditor().press ("ctrl+s");
    EXPECT_EQ (file.loadFileAsString(), tone.toText());
    jack.waitForPitch (440);
    EXPECT_EQ (designer.app.quit(), 0);
}

TEST (Properties, StaysInFrontOfTheSourceEditorAfterItHasBeenHidden)
{
    const TempFolder folder;
    const auto file = folder.write ("tone.csd", tone.toText());

    Designer designer (file);
    // Bound by reference: these are the designer's own members under shorter names.
    auto& [app, properties] = designer;
    const auto sourceEditor = app.openSourceEditor();

    // The dialog is opened, closed and opened again by a second click on the same label, as it is
    // the reopened one that has to stay in front.
    app.window.click (label);
    properties.waitUntilActive().close();
    properties.waitUntilClosed();
    app.window.click (label);
    properties.waitUntilActive();

    // The editor covers everything while it has the keyboard, and the main window is then brought back.
    sourceEditor.click ({ 300, 1000 });
    sourceEditor.waitUntilActive();
    app.window.activate();
    sourceEditor.takePicture ("properties-over-editor");

    // Straight at the dialog, as a person who sees it would.
    properties.pointAt (fieldInRow (2), "click 1");
    xdotool ("key ctrl+a");
    xdotool ("type 99");
    xdotool ("key Escape");

    const auto edited = tone.toText().replace ("label bounds(40, 100, 60, 16)", "label bounds(40, 100, 99, 16)");
    waitFor ("the edit", [&] { return sourceEditor.copyText() == edited; });
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

TEST (Properties, AnEditAfterTheLinesHaveShiftedIsKeptAndExplained)
{
    const TempFolder folder;
    const auto file = folder.write ("tone.csd", tone.toText());

    Designer designer (file);
    auto& [app, properties] = designer;

    app.window.click (label);
    properties.waitUntilActive();
    const auto sourceEditor = app.openSourceEditor();
    // Three lines down from the top is the label's line. The note and Return go in before it, so
    // the picked label now stands one line lower than when it was picked.
    sourceEditor.press ("ctrl+Home Down Down Down").type ("; a note").press ("Return");
    const auto typed = sourceEditor.copyText();
    ASSERT_TRUE (typed.contains ("; a note\nlabel bounds(40, 100, 60, 16)")) << typed;

    designer.enter (2, "99");
    designer.waitForMessage ("Nothing was written: the text has changed since this widget was picked.");
    // Unlike a number out of range, the typed 99 stays in the field, so the user does not lose it,
    // while the source is left as it was.
    EXPECT_EQ (designer.readField (2), "99");
    EXPECT_EQ (sourceEditor.copyText(), typed);

    // Picked again, it takes the edit.
    app.window.click (label);
    // Picking again ties the dialog to the label's new line, so the same edit now goes through,
    // and the note above it is kept.
    designer.enter (2, "99");
    const auto edited = typed.replace ("label bounds(40, 100, 60, 16)", "label bounds(40, 100, 99, 16)");
    waitFor ("the edit", [&] { return sourceEditor.copyText() == edited; });
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

} // namespace orvanta::test
