/*
 * Checks labels, images, text boxes and text entries against expected pixels, bounds and texts.
 * The tests of painting compare a picture with the bare panel colour, by single pixels or through
 * findInk(); the others look at the editor inside the widget.
 */
#include "Stage.h"

#include "LookAndFeel/Palette.h"
#include "Widgets/OrvantaTextEditor.h"
#include "Widgets/OrvantaTextbox.h"

namespace orvanta
{
namespace
{

/** The smallest rectangle around all that differs from the bare panel. */
juce::Rectangle<int> findInk (const juce::Image& picture)
{
    // Starts empty, which adds nothing to a union, so a picture of the bare panel alone gives an
    // empty result.
    juce::Rectangle<int> ink;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt (x, y) != palette::panel)
                ink = ink.getUnion ({ x, y, 1, 1 });

    return ink;
}

TEST (Label, AlignsItsTextWhichIsAsTallAsItself)
{
    // The capital in "Left" matters: that text is expected on the right, at 200 - 14 = 186, the
    // mirror image of "left".
    const std::pair<juce::String, int> centres[] = { { "left", 14 }, { "centre", 100 }, { "Left", 186 } };

    for (const auto& [align, centreX] : centres)
    {
        test::Stage stage (200, 40);
        stage.addLine ("label bounds(0, 0, 200, 40), text(\"H\"), align(\"" + align + "\")");
        const auto ink = findInk (stage.takePicture());

        EXPECT_NEAR (ink.getCentreX(), centreX, 2) << align;
        EXPECT_NEAR (ink.getCentreY(), 20, 2);
        EXPECT_NEAR (ink.getHeight(), 25, 2);
    }
}

TEST (Image, DrawsItsFileOrElseItsShape)
{
    const auto paint = [] (const juce::String& identifiers)
    {
        test::Stage stage (100, 60);
        stage.addLine ("image bounds(0, 0, 100, 60), colour(\"red\"), outlinecolour(\"blue\"), line(4), "
                       + identifiers);
        return stage.takePicture();
    };

    const auto sharp = paint ("shape(\"sharp\"), file(\"/missing.png\")");
    // A line of 4 covers pixels 0 to 3, so (4, 4) is the first one inside it. The missing file
    // makes the shape appear.
    EXPECT_EQ (sharp.getPixelAt (3, 3), juce::Colours::blue);
    EXPECT_EQ (sharp.getPixelAt (4, 4), juce::Colours::red);

    const auto ellipse = paint ("shape(\"ellipse\")");
    // Outside the ellipse around (50, 30): (46/50)² + (26/30)² is about 1.6, and more than 1 is
    // outside.
    EXPECT_EQ (ellipse.getPixelAt (4, 4), palette::panel);
    EXPECT_EQ (ellipse.getPixelAt (50, 30), juce::Colours::red);

    // A shape of unknown name draws nothing, not even the outline.
    EXPECT_TRUE (findInk (paint ("shape(\"star\")")).isEmpty());

    const auto logo = test::getSourceFolder().getChildFile ("Resources/orvantaLogoHBlueText.png");
    const auto picture = paint ("shape(\"sharp\"), file(\"" + logo.getFullPathName() + "\")");
    EXPECT_FALSE (findInk (picture).isEmpty());
    // The corner stays bare, so a picture that loads gets no red or blue behind it there.
    EXPECT_EQ (picture.getPixelAt (0, 0), palette::panel);
}

TEST (Textbox, ShowsItsFileOrSaysThatItCannot)
{
    test::TempFolder folder;
    const auto lineFor = [] (const juce::File& file) { return "textbox file(\"" + file.getFullPathName() + "\")"; };

    test::Stage stage;
    auto& view = stage.add<OrvantaTextbox> (lineFor (folder.write ("notes.txt", "one\ntwo")));
    EXPECT_EQ (view.editor.getText(), "one\ntwo");

    // Three ways to fail: no file, a folder, and a device that can be opened but never comes to an
    // end.
    for (const auto& file : { folder["missing.txt"], folder.get(), juce::File ("/dev/zero") })
    {
        view.update (OrvantaGUIClass (lineFor (file)));
        EXPECT_EQ (view.editor.getText(), "Could not open file: " + file.getFullPathName());
    }
}

TEST (Textbox, LeavesRoomForTheTitleOfTheCsoundOutput)
{
    test::Stage stage;
    // The editor keeps 5 free at each side, 20 above and 10 below. With a caption these become 15,
    // 40 and 20.
    EXPECT_EQ (stage.add<OrvantaTextbox> ("csoundoutput size(200, 100)").editor.getBounds(),
               juce::Rectangle (5, 20, 190, 70));
    EXPECT_EQ (stage.add<OrvantaTextbox> ("csoundoutput size(200, 100), caption(\"Log\")").editor.getBounds(),
               juce::Rectangle (15, 40, 170, 40));
}

TEST (TextEntry, WalksThroughTheLinesEnteredEachOnce)
{
    test::Stage stage;
    auto& entry = stage.add<OrvantaTextEditor> ("texteditor text(\"start\")");

    const auto walk = [&] (std::initializer_list<int> keys)
    {
        juce::StringArray shown;

        for (const auto key : keys)
        {
            entry.keyPressed (juce::KeyPress (key), &entry.editor);
            shown.add (entry.editor.getText());
        }

        return shown.joinIntoString (",");
    };

    const auto up = juce::KeyPress::upKey, down = juce::KeyPress::downKey;
    // Nothing was entered yet: another key leaves the text alone, while either arrow empties it.
    EXPECT_EQ (walk ({ 'x', down, up }), "start,,");

    for (const juce::String line : { "a", "b", "a" })
    {
        entry.editor.setText (line);
        entry.editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // Return takes effect with later messages, so each line has to arrive before the next
        // replaces it.
        ASSERT_TRUE (test::waitUntil ([&] { return entry.currentText == line; }));
    }

    // The second "a" is not kept again, so the first step up shows "b". Going up past the oldest
    // line still shows "a", as does the first step back down; then "b" comes and stays.
    EXPECT_EQ (walk ({ up, up, up, down, down, down }), "b,a,a,a,b,b");
}

} // namespace
} // namespace orvanta
