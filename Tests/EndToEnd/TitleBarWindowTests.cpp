// The main window's title bar, with Options and the window's buttons, stays whole and within reach.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

constexpr juce::Point optionsButton (38, 12);

/** The middle of the close button, the rightmost of the title bar. */
juce::Point<int> closeButtonOf (const Window& window)
{
    return { window.getBounds().getWidth() - 18, 12 };
}

juce::String formLine (int width, int height)
{
    return "form size(" + juce::String (width) + ", " + juce::String (height) + "), caption(\"Tiny\")";
}

} // namespace

TEST (TitleBar, AFormOfAnySizeLeavesOptionsAndTheCloseButtonToBeClicked)
{
    const TempFolder folder;

    for (const auto& [width, height] : { std::pair (0, 0), std::pair (80, 40) })
    {
        SCOPED_TRACE (formLine (width, height).toStdString());
        const auto file = folder.write (
            "tiny.csd", Tone().toText().replace ("form size(400, 200), caption(\"Tone\")", formLine (width, height)));
        Application app;
        app.open (file, "Tiny");
        const auto area = app.window.getBounds();
        EXPECT_GE (area.getWidth(), 200) << area.toString();
        app.window.takePicture ("tiny-form-" + juce::String (width));

        app.window.click (optionsButton);
        Window ("menu").waitUntilOpen();
        xdotool ("key Escape");
        Window ("menu").waitUntilClosed();

        app.window.click (closeButtonOf (app.window));
        EXPECT_EQ (app.waitForExit(), 0);
    }
}

TEST (TitleBar, TheDanceKeepsTheTitleBarOnTheScreen)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::windowX, 0);
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::windowY, 0);
    Application app;
    app.chooseOption ({ "Orvanta Dance" });
    xdotool ("mousemove 1000 1000"); // the pointer over Options holds the window still

    // The steps leave the window a little further up and left each swing, until it is off the screen.
    for (int sample = 0; sample < 60; ++sample)
    {
        const auto position = app.window.getBounds().getPosition();
        ASSERT_GE (position.x, 0) << "sample " << sample;
        ASSERT_GE (position.y, 0) << "sample " << sample;
        juce::Thread::sleep (100);
    }

    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
