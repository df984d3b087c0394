// Whatever a window uncovers or grows by is painted at once.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/PropertiesDialog.h"
#include "EndToEnd/Tone.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** The edge at the right and at the bottom, apart from the corner's resizer, matches the one at the left, which the
    window painted from the start. Unpainted, it shows what the server left there.
*/
bool isEdgePainted (const juce::Image& window)
{
    constexpr int titleBar = 26, resizer = 20;
    const auto right = window.getWidth() - 1, bottom = window.getHeight() - 1;

    for (int y = titleBar; y < bottom - resizer; ++y)
        if (window.getPixelAt (right, y) != window.getPixelAt (0, y))
            return false;

    for (int x = 0; x < right - resizer; ++x)
        if (window.getPixelAt (x, bottom) != window.getPixelAt (0, bottom))
            return false;

    return true;
}

/** Within that part of both. */
bool isSameIn (const juce::Image& one, const juce::Image& other, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (one.getPixelAt (x, y) != other.getPixelAt (x, y))
                return false;

    return true;
}

} // namespace

TEST (Paint, AWindowThatGrowsIsPaintedToItsEdge)
{
    Application app;
    app.window.takePicture ("paint-logo");
    const auto before = app.window.getBounds();

    // Wider than the logo's window.
    app.open (Application::getProgram().getSiblingFile ("Examples/Synths/Glass.csd"), "Glass");
    waitFor ("the window to grow", [&] { return app.window.getBounds().getWidth() > before.getWidth(); });
    waitFor ("the whole edge to be painted", [&] { return isEdgePainted (app.window.takePicture()); });
    app.window.takePicture ("paint-grown");
    EXPECT_EQ (app.quit(), 0);
}

TEST (Paint, WhatAFileDialogCoveredIsPaintedAsItCloses)
{
    const TempFolder folder;
    const Tone tone { .widgets = "image bounds(20, 20, 100, 60), file(\"\"), colour(200, 0, 0)" };
    Application app;
    app.open (folder.write ("tone.csd", tone.toText()), tone.caption);
    const auto editor = app.openSourceEditor();
    app.window.press ("ctrl+e");

    const Window properties ("Properties"), dialog ("Open a file...");
    waitFor ("the properties dialog",
             [&]
             {
                 app.window.click (Application::onPanel ({ 50, 50 }));
                 return waitUntil ([&] { return properties.isActive(); }, 2000);
             });
    const auto editorBefore = editor.takePicture(), propertiesBefore = properties.takePicture();

    // The file field, in the row below "plant".
    properties.click (fieldInRow (9));
    const auto covered = dialog.waitUntilActive().getBounds();
    const auto onlyUnderTheDialog =
        covered.withRight (properties.getBounds().getX()) - editor.getBounds().getPosition();
    const auto rowsAbove = juce::Rectangle (0, 0, propertiesBefore.getWidth(), fieldInRow (9).y - 11);
    Application::chooseFile ("Open a file...", folder.write ("picture.png", "not a picture"));

    waitFor ("the editor where the dialog was",
             [&] { return isSameIn (editor.takePicture(), editorBefore, onlyUnderTheDialog); });
    waitFor ("the properties", [&] { return isSameIn (properties.takePicture(), propertiesBefore, rowsAbove); });
    editor.takePicture ("editor-after-the-file-dialog");
    properties.takePicture ("properties-after-the-file-dialog");
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

} // namespace orvanta::test
