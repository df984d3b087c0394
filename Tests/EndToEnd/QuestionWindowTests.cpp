// Every question, message and dialog stands in front of every window of the program, those always on top included.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

// The list runs from the back to the front, so a greater index is nearer the user. The box has to
// be above every window given, not just above one of them.
bool isInFront (const Window& front, const std::vector<const Window*>& behind)
{
    const auto ids = listWindowsFromTheBack();
    const auto place = ids.indexOf (front.getId());

    return std::all_of (behind.begin(), behind.end(),
                        [&] (const Window* window) { return place > ids.indexOf (window->getId()); });
}

// Where a box's button is, from the box's size, as each kind lays its buttons out.
juce::Point<int> noOfTwo (juce::Rectangle<int> box)
{
    return { box.getWidth() / 2 + 30, box.getHeight() - 22 };
}

// Measured from the middle and the bottom, so it follows the box's size: in a box of 400 by 150 it
// is 262, 128.
juce::Point<int> cancelOfThree (juce::Rectangle<int> box)
{
    return { box.getWidth() / 2 + 62, box.getHeight() - 22 };
}

/** JUCE's own, as a file dialog asks before replacing. */
juce::Point<int> secondOfTwo (juce::Rectangle<int> box)
{
    return { box.getWidth() / 2 + 58, box.getHeight() - 39 };
}

// Measured from the right and the bottom edges, as a file dialog keeps its buttons in that corner.
juce::Point<int> cancelOfAFileDialog (juce::Rectangle<int> box)
{
    return { box.getWidth() - 145, box.getHeight() - 24 };
}

// The button is in the title bar, so only the width matters.
juce::Point<int> closeButtonOfADialog (juce::Rectangle<int> box)
{
    return { box.getWidth() - 19, 14 };
}

} // namespace

// Each row opens one box, checks that it is above both windows, then raises the main window and
// checks again. Last it clicks the box's button where it stands, which works only if nothing
// covers it.
TEST (Questions, EveryQuestionStandsInFrontOfTheMainWindowThatIsAlwaysOnTopAndTakesAClickOnItsButton)
{
    // Set before the program starts, so that the main window is on top from the beginning.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::setAlwaysOnTop, 1);
    const TempFolder folder;
    const auto instrument = folder.write (
        "tone.csd", Tone { .widgets = "filebutton bounds(10, 10, 100, 30), populate(\"*.snaps\")" }.toText());
    // The name that the file button's row types, "old", has to exist already, or no question about
    // replacing it would come.
    folder.write ("old.snaps", "<snapshots/>");

    Application app;
    app.open (instrument, "Tone");
    const auto editor = app.openSourceEditor();
    // Unsaved text is what makes closing and New ask. The rows answer with Cancel or No, so it is
    // still unsaved for the rows after them.
    editor.type ("; not saved yet\n");

    struct Row
    {
        const char* asks;
        const char* title;
        std::function<void()> open;
        std::function<juce::Point<int> (juce::Rectangle<int>)> button;
        std::function<void()> afterwards;
    };

    // The keys are captured by value, because the parameter is gone by the time the row is opened.
    // The application and the editor outlive the rows and are captured by reference.
    const auto fromMain = [&] (const char* keys) { return [&app, keys] { app.window.press (keys); }; };
    const auto fromEditor = [&] (const char* keys) { return [&editor, keys] { editor.press (keys); }; };
    const auto nothing = [] {};

    // clang-format off
    const Row rows[] {
        { "the main window's close button", "Orvanta Message",
          [&] { app.window.pointAt ({ app.window.getBounds().getWidth() - 18, 12 }, "click 1"); }, cancelOfThree, nothing },
        { "the main window's New", "Orvanta Message",
          [&] { app.chooseOption ({ "New Orvanta...", "Instrument" }); }, cancelOfThree, nothing },
        { "the main window's Ctrl+O", "Open a Orvanta .csd file...", fromMain ("ctrl+o"), cancelOfAFileDialog, nothing },
        { "a file button on the panel, for a name that exists", "File already exists",
          [&] {
              app.window.click (Application::onPanel ({ 60, 25 }));
              Window ("Select a file to save").waitUntilActive().type ("old").press ("Return");
          },
          secondOfTwo, [] { Window ("Select a file to save").pressToClose ("Escape"); } },
        { "the main window's Audio Settings", "Audio Settings",
          [&] { app.chooseOption ({ "Audio Settings..." }); }, closeButtonOfADialog, nothing },
        { "the editor's Ctrl+N", "Orvanta Message", fromEditor ("ctrl+n"), cancelOfThree, nothing },
        { "the editor's Ctrl+O", "Open a file...", fromEditor ("ctrl+o"), cancelOfAFileDialog, nothing },
        { "the editor's Save As, for a name that exists", "Orvanta Message",
          [&] {
              editor.press ("ctrl+shift+s");
              Window ("Save Orvanta file as...").waitUntilActive().type (instrument.getFullPathName()).press ("Return");
          },
          noOfTwo, nothing },
    };
    // clang-format on

    for (int i = 0; const auto& row : rows)
    {
        SCOPED_TRACE (row.asks);
        const Window box (row.title);
        row.open();
        box.waitUntilOpen();
        // Read while the box is open, as the button's place is worked out from its size.
        const auto bounds = box.getBounds();
        box.takePicture ("question-" + juce::String (++i));

        // The order may still be settling just after the box opens, so this first check is allowed
        // to wait. The one after the raise is made once, after a pause of 0.3 seconds.
        waitFor ("the box in front", [&] { return isInFront (box, { &app.window, &editor }); });

        // However it was, or will be, raised: what covered a box in one try of seven.
        xdotool ("windowraise " + app.window.getId() + " sleep 0.3");
        EXPECT_TRUE (isInFront (box, { &app.window, &editor })) << "under the main window once it is raised";

        // Without activating it first, as a person clicks.
        box.pointAt (row.button (bounds), "click 1");
        box.waitUntilClosed();
        row.afterwards();
    }

    // The first row clicked the close button and then Cancel, so the window must have survived.
    EXPECT_TRUE (app.window.isOpen());
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

} // namespace orvanta::test
