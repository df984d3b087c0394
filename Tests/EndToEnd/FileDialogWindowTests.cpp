// The file and folder dialogs answer Escape and Return as every desktop dialog does.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Process.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

juce::String readSetting (const char* key)
{
    // Reads the test's own settings. What the program has changed shows up here only after quit()
    // has read it back.
    return OrvantaUtils::getPreference (appProperties.get(), key, {});
}

struct FileDialogs : testing::Test
{
    // The name is fixed, so a second call in one test replaces the first instrument.
    juce::File write (const Tone& tone) const { return folder.write ("tone.csd", tone.toText()); }

    TempFolder folder;
};

/** In the list of a file dialog as it opens, from the top. */
juce::Point<int> rowOfTheList (int row)
{
    // Rows are 22 pixels apart, and row 0 is at y = 58, so row 2 is at 58 + 44 = 102.
    return { 100, 58 + 22 * row };
}

} // namespace

TEST_F (FileDialogs, EscapeCancelsEveryKindOfDialogWhereverTheKeyboardIs)
{
    struct Opening
    {
        const char* kind;
        const char* title;
        std::function<void (Application&, const Window& editor)> open;
    };

    // The path is captured by value, because the returned function runs long after the argument
    // has gone.
    const auto fromMenu = [] (juce::StringArray path)
    { return [path] (Application& app, const Window&) { app.chooseOption (path); }; };
    const auto pressIn = [] (bool inEditor, const char* keys)
    {
        return [inEditor, keys] (Application& app, const Window& editor)
        { (inEditor ? editor : app.window).press (keys); };
    };

    // clang-format off
    const Opening openings[] {
        { "open a file",       "Open a Orvanta .csd file...",  pressIn (false, "ctrl+o") },
        { "open a file",       "Open a file...",               pressIn (true, "ctrl+o") },
        { "open files",        "Select files...",              fromMenu ({ "Batch Convert (Multiple)", "Synths" }) },
        { "open a folder",     "Select files...",              fromMenu ({ "Batch Convert (Directory)", "Synths" }) },
        { "open a folder",     "Please select your Examples directory...", fromMenu ({ "Preferences", "Set Examples Directory" }) },
        { "save a file",       "Select a file to save",        [] (Application& app, const Window&) { app.window.click (Application::onPanel ({ 60, 25 })); } },
        { "name a file",       "Save Orvanta file as...",      pressIn (true, "ctrl+shift+s") },
        { "name a file",       "Save plugin as...",            fromMenu ({ "Export As...", "Plugin Synth" }) },
    };
    // clang-format on

    const auto examplesFolder = readSetting (SettingKeys::examplesDir);
    Application app;
    // The "save a file" opening clicks this button at its middle: 10 + 100 / 2 = 60 and 10 + 30 /
    // 2 = 25.
    app.open (write ({ .widgets = "filebutton bounds(10, 10, 100, 30), populate(\"*.snaps\")" }), "Tone");
    const auto editor = app.openSourceEditor();

    for (const auto& opening : openings)
    {
        SCOPED_TRACE (juce::String (opening.kind) + ": " + opening.title);
        const Window dialog (opening.title);
        opening.open (app, editor);

        // The keys go to the name field, where there is one.
        dialog.waitUntilActive().type ("typed");
        // Waits for this very dialog to go, since two openings in a row share the title "Select
        // files..." and the second must not find the first one's window.
        dialog.pressToClose ("Escape");
    }

    // In the path box, whose field is made by the click.
    const Window dialog (openings[0].title);
    // The first opening presses ctrl+o in the main window, which takes the keyboard back from the
    // source editor.
    openings[0].open (app, editor);
    constexpr juce::Point pathBox (260, 61);
    dialog.waitUntilActive().click (pathBox).type ("/tm");
    dialog.pressToClose ("Escape");

    // The program must have quit before the setting is compared, or the old value would be read
    // whatever the dialog did.
    EXPECT_EQ (app.quit(), 0);
    EXPECT_EQ (readSetting (SettingKeys::examplesDir), examplesFolder) << "nothing chosen";
}

TEST_F (FileDialogs, AFolderDialogTakesATypedFolderOrWithAnEmptyFieldTheOneItShows)
{
    // Has a space in its name, so the typed path must arrive whole as one folder.
    const auto examples = folder["my examples"];
    ASSERT_TRUE (examples.createDirectory());

    Application app;
    // The instrument lies in the fixture's folder, which makes that folder the one expected for
    // the dialog confirmed with an empty field.
    app.open (write ({}), "Tone");

    app.chooseOption ({ "Preferences", "Set Examples Directory" });
    Window ("Please select your Examples directory...")
        .waitUntilActive()
        .type (examples.getFullPathName())
        .pressToClose ("Return");

    // It opens where the instrument is, with nothing in its field.
    app.chooseOption ({ "Preferences", "Set Orvanta Plant Directory" });
    Window ("Please select your Plant file directory...").waitUntilActive().pressToClose ("Return");

    EXPECT_EQ (app.quit(), 0);
    EXPECT_EQ (readSetting (SettingKeys::examplesDir), examples.getFullPathName());
    EXPECT_EQ (readSetting (SettingKeys::plantFileDir), folder.get().getFullPathName());
}

TEST_F (FileDialogs, AFolderEnteredByNameEmptiesTheFieldAndAPathToNowhereIsSaidSoAndGoesNowhere)
{
    // Its own caption tells it from tone.csd: a main window titled "Other" proves that the file in
    // the subfolder was opened.
    folder.write ("more/other.csd", Tone { .caption = "Other" }.toText());
    Application app;
    app.open (write ({}), "Tone");

    const Window dialog ("Open a Orvanta .csd file...");
    app.window.press ("ctrl+o");
    dialog.waitUntilActive().type ("more").press ("Return");

    // Where a note would stand: left of the buttons, along the bottom.
    const auto noteStrip = [&]
    {
        const auto picture = dialog.takePicture();
        // Cuts 45 rows off the bottom and keeps columns 20 to 299, so a picture of 600 by 400
        // gives a strip of 280 by 45 that starts at 20, 355.
        return picture.getClippedImage (picture.getBounds().removeFromBottom (45).withWidth (300).withTrimmedLeft (20));
    };

    // Taken before the wrong path is confirmed, as the picture without a note that later ones are
    // compared with.
    const auto empty = noteStrip();
    // Typed without clearing the field, which entering "more" is expected to have emptied.
    dialog.type (folder["nowhere/else.csd"].getFullPathName()).press ("Return");

    waitFor ("a note about the missing folder",
             [&]
             {
                 const auto strip = noteStrip();

                 // One differing pixel is enough. The test sees that something appeared there, not
                 // what it says; the saved picture is for that.
                 for (int y = 0; y < strip.getHeight(); ++y)
                     for (int x = 0; x < strip.getWidth(); ++x)
                         if (strip.getPixelAt (x, y) != empty.getPixelAt (x, y))
                             return true;

                 return false;
             });
    dialog.takePicture ("file-dialog-path-to-nowhere");

    // Still in "more", and the name typed there is the file's alone.
    dialog.press ("ctrl+a").type ("other.csd");
    dialog.pressToClose ("Return");
    // The window is found by its title, so without this change waitUntilOpen() and quit() would
    // look for "Tone" in vain.
    app.window.title = "Other";
    app.window.waitUntilOpen();
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (FileDialogs, ARecordingSavedUnderANameThatExistsAsksBeforeReplacingIt)
{
    // Declared before the program, so that it is destroyed after it and the program has its audio
    // device to the end.
    const JackServer jack;
    Application app (write ({ .widgets = "recordbutton bounds(10, 10, 120, 30)" }), "Tone");
    const auto take = folder["take.wav"];

    // The first click starts the recording and the second ends it, which brings up the dialog. It
    // returns without waiting for the dialog to close, because the second time a question comes
    // first.
    const auto record = [&]
    {
        // The middle of the button: 10 + 120 / 2 = 70 and 10 + 30 / 2 = 25.
        const auto button = Application::onPanel ({ 70, 25 });
        app.window.click (button);
        waitFor ("a recording", [&] { return folder["OrvantaTemp.wav"].getSize() > 100000; });
        app.window.click (button);
        Window ("Save").waitUntilActive().type ("take").press ("Return");
    };

    record();
    Window ("Save").waitUntilClosed();
    waitFor ("take.wav", [&] { return take.getSize() > 100000; });
    // Thirteen characters in place of the recording, so the size alone tells later whether the
    // file was replaced.
    ASSERT_TRUE (take.replaceWithText ("an older take"));

    // Kept until the question is answered.
    const Window question ("File already exists");
    record();
    question.waitUntilActive().takePicture ("recording-replace-question");
    question.pressToClose ("Escape");
    EXPECT_EQ (take.loadFileAsString(), "an older take");
    // Escape closed only the question. The dialog is still there with its name, and Return asks
    // again.
    Window ("Save").press ("Return");
    Application::answer ("Ok", question.title);
    Window ("Save").waitUntilClosed();

    waitFor ("the take replaced", [&] { return take.getSize() > 100000; });
    // The new take must replace the old one, not be put beside it under a numbered name.
    EXPECT_FALSE (folder["take(2).wav"].exists());
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (FileDialogs, ABatchIsATypedPathOrTheFilesPickedInTheList)
{
    // With an id of the length that a plugin needs, so that each is converted without a word.
    const auto instrument = Tone {}.toText().replace ("caption(", "pluginid(\"Tone\"), caption(");

    for (const auto* name : { "a", "b", "c" })
        folder.write (juce::String (name) + ".csd", instrument);

    // Names the instruments whose plugin library exists, in the order a, b, c and separated by
    // spaces, so one comparison also shows that no other of the three was converted.
    const auto converted = [&]
    {
        juce::StringArray names;

        for (const auto* name : { "a", "b", "c" })
            if (folder[juce::String (name) + platform::libraryExtension].existsAsFile())
                names.add (name);

        return names.joinIntoString (" ");
    };

    Application app;
    // Named tone.csd in the same folder, so by name it sorts after the three and leaves them the
    // first rows.
    app.open (write ({}), "Tone");
    const Window dialog ("Select files...");
    app.chooseOption ({ "Batch Convert (Multiple)", "Synths" });
    dialog.waitUntilActive().type (folder["a.csd"].getFullPathName()).pressToClose ("Return");
    Application::answer ("Ok");
    EXPECT_EQ (converted(), "a");

    // Entered by name, then picked with the pointer: a.csd, b.csd and c.csd are its rows.
    ASSERT_TRUE (folder["a" + juce::String (platform::libraryExtension)].deleteFile());
    // The first round's library has been deleted, so "a" would appear in the final list only if
    // this batch converted it again.
    app.chooseOption ({ "Batch Convert (Multiple)", "Synths" });
    dialog.waitUntilActive().type (folder.get().getFullPathName()).press ("Return");
    dialog.takePicture ("batch-dialog-folder", true);
    // Row 1 is b.csd, as rows count from 0; a.csd is left out on purpose, to show that only picked
    // files are converted.
    dialog.click (rowOfTheList (1));
    // Ctrl has to be held during the click to add to the selection, so one command presses it,
    // clicks and lets go. The click before has already activated the dialog, which pointAt() does
    // not do.
    dialog.pointAt (rowOfTheList (2), "keydown ctrl click 1 keyup ctrl");
    dialog.takePicture ("batch-dialog-picked", true);
    dialog.pressToClose ("Return");
    Application::answer ("Ok");
    EXPECT_EQ (converted(), "b c");
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
