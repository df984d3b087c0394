// The keys go where the user last aimed them, with the modifiers that are really held.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Support/Testing.h"

namespace orvanta::test
{

TEST (Keyboard, AltTabLeavesNoAltHeldSoCtrlSSavesAndReturnBreaksTheLine)
{
    const TempFolder folder;
    const auto file = folder.write ("tone.csd", Tone().toText());
    Application app;
    app.open (file, "Tone");
    const auto editor = app.openSourceEditor();
    editor.press ("ctrl+End").type ("; typed");

    app.window.click (Application::onPanel ({ 300, 150 })).waitUntilActive();
    xdotool ("key alt+Tab ctrl+s Return");
    xdotool ("type QQ");

    waitFor ("the save", [&] { return file.loadFileAsString().contains ("; typed"); });
    waitFor ("the broken line", [&] { return editor.copyText().endsWith ("; typed\nQQ"); });
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

TEST (Keyboard, OpeningFromTheMainWindowLeavesItTheKeyboard)
{
    const TempFolder folder;
    Application app;
    app.open (folder.write ("tone.csd", Tone().toText()), "Tone");
    auto editor = app.openSourceEditor();

    app.window.click (Application::onPanel ({ 300, 150 })).waitUntilActive();
    app.open (folder.write ("other.csd", Tone { .caption = "Other" }.toText()), "Other");
    editor.title = "other.csd";
    juce::Thread::sleep (1000);
    EXPECT_TRUE (app.window.isActive());

    // Typed without aiming: the panel swallows it, and the editor never sees it.
    xdotool ("type @mark@");
    juce::Thread::sleep (500);
    EXPECT_FALSE (editor.copyText().contains ("@mark@"));
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
