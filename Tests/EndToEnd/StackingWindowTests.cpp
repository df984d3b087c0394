// Which window a click or a key reaches while the source editor fills the screen, and the file dialogs' keyboard.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** A click where the pointer is, as a person makes it: no window is activated first. */
void clickOnScreen (juce::Point<int> point)
{
    xdotool ("mousemove " + juce::String (point.x) + " " + juce::String (point.y) + " click 1");
}

bool askForTheConsoleWithTheEditor()
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showConsoleWithEditor, 1);
    return true;
}

void expectInFront (const Window& front, const Window& behind)
{
    const auto ids = listWindowsFromTheBack();
    EXPECT_GT (ids.indexOf (front.getId()), ids.indexOf (behind.getId())) << front.title << " behind " << behind.title;
}

struct Stacking : testing::Test
{
    Stacking() { app.open (folder.write ("tone.csd", Tone().toText()), "Tone"); }

    /** The first mark goes where the caret is. */
    Window openSourceEditor()
    {
        auto editor = app.openSourceEditor();
        typeMark (editor);
        return editor;
    }

    /** Clicks the screen there, which must show the editor, and types a mark. A click that placed no caret would
        leave the mark beside the one before.
    */
    void expectClickToPlaceTheCaret (const Window& editor, juce::Point<int> place)
    {
        clickOnScreen (place);
        editor.waitUntilActive();
        typeMark (editor);
    }

    void typeMark (const Window& editor)
    {
        const auto mark = "@" + juce::String (++numMarks) + "@";
        xdotool ("type -- " + mark);

        juce::String text;
        waitFor (mark + " in the editor", [&] { return (text = editor.copyText()).contains (mark); });

        for (const auto& line : juce::StringArray::fromLines (text))
            EXPECT_LE (line.length() - line.removeCharacters ("@").length(), 2)
                << "at " << point.toString() << ": " << line;
    }

    TempFolder folder;
    const bool isConsoleAskedFor = askForTheConsoleWithTheEditor();
    Application app;
    int numMarks = 0;
    juce::Point<int> point;
};

} // namespace

TEST_F (Stacking, TheMainWindowAndTheConsoleStayInFrontOfTheEditorAndEachClickLandsInTheWindowThatIsSeen)
{
    const auto editor = app.openSourceEditor();
    const Window console ("Csound output console");
    const auto main = app.window.getBounds(), consoleArea = console.waitUntilOpen().getBounds();
    editor.takePicture ("editor-with-main-window-and-console");
    expectInFront (app.window, editor);
    expectInFront (console, editor);
    typeMark (editor);

    clickOnScreen (main.getPosition() + app.onPanel ({ 300, 100 }));
    app.window.waitUntilActive();
    clickOnScreen (consoleArea.getCentre());
    console.waitUntilActive();

    for (const auto beside : { juce::Point (main.getRight() + 200, main.getY() + 20),
                               juce::Point (main.getX() + 20, consoleArea.getBottom() + 30) })
        expectClickToPlaceTheCaret (editor, point = beside);

    EXPECT_EQ (app.quit ({ "No" }), 0);
}

TEST_F (Stacking, ClicksOnTheEditorOverTheMainWindowsPlacePlaceTheCaretThere)
{
    const auto editor = openSourceEditor();
    const auto main = app.window.getBounds();
    const auto mainWindowId = app.window.getId();

    // Lines apart from those of the clicks before.
    const auto clickOverTheMainWindow = [&] (int lowered)
    {
        for (const auto place : { main.getTopLeft() + juce::Point (60, 40), main.getCentre(),
                                  main.getBottomRight() - juce::Point (60, 60) })
            expectClickToPlaceTheCaret (editor, point = place.translated (0, lowered));
    };

    // The two ways for it to be beneath: out of sight, and no longer on top.
    xdotool ("windowminimize --sync " + mainWindowId);
    clickOverTheMainWindow (0);

    xdotool ("windowactivate --sync " + mainWindowId);
    app.chooseOption ({ "Preferences", "Always on Top" });
    waitFor ("the window that replaces it", [&] { return app.window.getId() != mainWindowId; });
    expectClickToPlaceTheCaret (editor, point = { main.getRight() + 500, main.getY() + 50 });
    clickOverTheMainWindow (30);

    EXPECT_EQ (app.quit ({ "No" }), 0);
}

TEST_F (Stacking, AfterTheEditorsOwnDialogsTheKeysStillGoToTheEditor)
{
    const auto auxiliary = folder.write ("notes.txt", "notes\n");
    app.openSourceEditor().press ("ctrl+o");
    Application::chooseFile ("Open a file...", auxiliary);

    const Window notes (auxiliary.getFullPathName());
    typeMark (notes.waitUntilActive());
    notes.press ("ctrl+s");
    Application::answer ("Ok");
    notes.waitUntilActive();

    // The main window is where it was, in front.
    expectInFront (app.window, notes);
    clickOnScreen (app.window.getBounds().getPosition() + app.onPanel ({ 300, 100 }));
    app.window.waitUntilActive();
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Stacking, AFileDialogTakesATypedNameWithReturnAndClosesBeforeTheSaveQuestion)
{
    folder.write ("more/other.csd", Tone { .caption = "Other" }.toText());
    const Window dialog ("Open a Orvanta .csd file...");

    app.window.press ("ctrl+o");
    dialog.waitUntilActive();
    xdotool ("type -- " + folder["more"].getFullPathName());
    xdotool ("key Return");
    xdotool ("type other.csd");
    dialog.pressToClose ("Return");
    app.window.title = "Other";
    app.window.waitUntilOpen();

    app.chooseOption ({ "View Source Editor" });
    Window ("other.csd").waitUntilActive().type ("; unsaved\n");
    app.window.press ("ctrl+o");
    dialog.waitUntilActive();
    xdotool ("type -- " + folder["tone.csd"].getFullPathName());
    xdotool ("key Return");
    Window ("Orvanta Message").waitUntilActive();
    EXPECT_FALSE (dialog.isOpen());
    Application::answer ("No");
    app.window.title = "Tone";
    app.window.waitUntilOpen();
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
