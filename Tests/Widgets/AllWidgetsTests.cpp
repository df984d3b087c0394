/*
 * Puts widgets of many kinds through the same checks: a change of identifiers shows in the
 * picture, extreme numbers do no harm, and each listed line paints something at two scales, with
 * and without a caption. Widgets are made from a line of text on a test::Stage, and changed by
 * giving an OrvantaGUIClass to update(). Since the tests loop over many cases, the keyword or line
 * goes into the trace or the message, so that a failure names its case.
 */
#include "Stage.h"

#include "Widgets/OrvantaTextbox.h"
#include "Widgets/SliderWidget.h"

namespace orvanta
{
namespace
{

// One pixel is enough. It must be strongly coloured and not too dark, which leaves out greys and
// faint edges, while the hue may differ by 0.02, so that shaded variants count. Magenta, with a
// hue of about 0.833, is found from about 0.813 to 0.853.
bool showsColour (const juce::Image& picture, juce::Colour colour)
{
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (const auto pixel = picture.getPixelAt (x, y); pixel.getSaturation() > 0.8f
                                                              && pixel.getBrightness() > 0.4f
                                                              && std::abs (pixel.getHue() - colour.getHue()) < 0.02f)
                return true;

    return false;
}

TEST (Widgets, ShowWhatTheirIdentifierChannelChanges)
{
    for (const juce::String keyword : { "hslider", "vslider", "rslider", "button", "checkbox", "combobox", "label",
                                        "image", "groupbox", "textbox", "csoundoutput" })
    {
        SCOPED_TRACE (keyword);
        // Neither magenta nor yellow is named here, so finding them later shows that the change
        // was painted.
        const auto line = keyword + " text(\"Before\"), value(1), outlinecolour(\"grey\")";

        test::Stage stage;
        auto& widget = stage.addLine (line);

        // Put in before the change, so that the new font colour has letters to show on.
        if (auto* view = dynamic_cast<OrvantaTextbox*> (&widget))
            view->editor.insertTextAtCaret ("Text that is already there");

        // One descriptor takes both messages in turn, as a widget's identifiers change step by
        // step while it lives.
        OrvantaGUIClass descriptor (line);
        const auto send = [&] (const juce::String& message)
        {
            descriptor.parse (" " + message);
            // A widget that cannot be updated makes this cast throw, which fails the test.
            dynamic_cast<UpdatableWidget&> (widget).update (descriptor);
        };

        const auto size = widget.getLocalBounds();
        // Yellow goes to the font and the outline alike, so a widget passes if it paints either of
        // them. Only the position is sent, and the size has to stay as it was.
        send ("pos(20, 30), colour(\"magenta\"), fontcolour(\"yellow\"), outlinecolour(\"yellow\"), line(4)");
        EXPECT_EQ (widget.getBounds(), size.withPosition (20, 30));
        EXPECT_TRUE (showsColour (stage.takePicture(), juce::Colours::magenta));
        EXPECT_TRUE (showsColour (stage.takePicture(), juce::Colours::yellow));

        send ("visible(0)");
        EXPECT_FALSE (widget.isVisible());
    }
}

TEST (Widgets, SurviveAnyNumber)
{
    const juce::StringArray keywords { "hslider",  "vslider",      "rslider",   "numberbox", "button",
                                       "checkbox", "combobox",     "label",     "groupbox",  "image",
                                       "line",     "csoundoutput", "texteditor" };
    // These include the edges of the number types: 3e38 still fits a float, 1e308 only a double,
    // 1e999 neither, and 1e-300 becomes 0 as a float.
    const juce::StringArray numbers { "0",   "1",    "-1",    "3",     "40",     "1e-300", "-1e9",
                                      "1e9", "3e38", "1e308", "1e999", "-1e999", "nan" };
    const juce::StringArray shapes { "rounded", "ellipse", "sharp", "square" };
    // The fixed seed gives the same lines in each run, so that a failure can be repeated.
    juce::Random random (4);

    const auto pick = [&] (const juce::StringArray& choices) { return choices[random.nextInt (choices.size())]; };
    const auto makeLine = [&] (const juce::String& keyword)
    {
        auto line = keyword
                    + " bounds(0, 0, #, #), range(#, #, #, #, #), line(#), textbox(#), text(\"Wide name\"), shape(\""
                    + pick (shapes) + (random.nextBool() ? "\"), caption(\"Frame\")" : "\")");

        // One mark is replaced at a time, so each of the nine gets a number of its own. The loop
        // ends because no number contains the mark.
        while (line.containsChar ('#'))
            line = line.replaceFirstOccurrenceOf ("#", pick (numbers));

        return line;
    };

    // 60 rounds of 13 keywords make 780 pairs of a first line and a change to it.
    for (int round = 0; round < 60; ++round)
        for (const auto& keyword : keywords)
        {
            const auto line = makeLine (keyword), change = makeLine (keyword);
            SCOPED_TRACE (line + " then " + change);

            test::Stage stage (80, 80);
            auto& widget = stage.addLine (line);
            // Painted before the change and again after it, as some numbers matter only while
            // drawing.
            stage.takePicture();

            if (auto* updatable = dynamic_cast<UpdatableWidget*> (&widget))
                updatable->update (OrvantaGUIClass (change));

            if (auto* sliderWidget = dynamic_cast<SliderWidget*> (&widget))
            {
                auto& slider = sliderWidget->slider;
                // The value then follows the position of the drag and not its speed, which a
                // made-up gesture does not control.
                slider.setVelocityBasedMode (false);
                test::MouseGesture (slider, { 1, 1 }).dragTo ({ 20, 20 }).release();
                sliderWidget->setValue (std::nan (""), juce::sendNotificationSync);

                // Comparisons with NaN are false, so a limit or a value that has turned into NaN
                // fails here too. The range must not be empty either.
                EXPECT_LT (slider.getMinimum(), slider.getMaximum());
                EXPECT_TRUE (slider.getValue() >= slider.getMinimum() && slider.getValue() <= slider.getMaximum());
            }

            stage.takePicture();
        }
}

/** Leaves build/screenshots/widgets.png to be looked at. */
TEST (Widgets, AllPaintInEverySize)
{
    struct Column
    {
        juce::String line;
        int width, height;
    };

    const auto licence = test::getSourceFolder().getChildFile ("LICENSE").getFullPathName();
    const Column columns[] = {
        { "rslider range(0, 1, 0.7)", 24, 24 },
        { "rslider range(-1, 1, -0.5), text(\"Pan\"), colour(\"steelblue\")", 40, 46 },
        { "rslider range(0, 10, 7.5, 1, 0.1), text(\"Drive\"), textbox(1), colour(\"tomato\")", 44, 64 },
        { "vslider range(0, 1, 0.6), text(\"Mix\")", 30, 76 },
        { "vslider range(-9, 9, 6, 1, 0.5), text(\"Tilt\"), textbox(1), trackercolour(\"orange\")", 30, 76 },
        { "hslider range(0, 1, 0.6)", 80, 20 },
        { "hslider range(-60, 60, -40.5, 1, 0.5), text(\"Gain\"), textbox(1)", 150, 26 },
        { "numberbox range(0, 200, 120, 1, 1)", 44, 20 },
        { "numberbox range(0, 1, 0.25, 1, 0.01), text(\"Depth\"), colour(\"skyblue\")", 50, 44 },
        { "button text(\"Play it again\")", 60, 24 },
        { "checkbox text(\"Sync\"), value(1)", 64, 16 },
        { "checkbox text(\"Mute\")", 64, 16 },
        { "checkbox shape(\"circle\"), value(1), colour(\"red\")", 18, 18 },
        { "checkbox shape(\"circle\")", 18, 18 },
        { "combobox items(\"Saw\", \"Sine\")", 64, 20 },
        { "label text(\"Filter\"), colour(\"darkslateblue\")", 60, 14 },
        { "groupbox text(\"Voice\")", 60, 50 },
        { "image colour(\"teal\"), line(2)", 40, 30 },
        { "image colour(\"teal\"), line(2), shape(\"ellipse\")", 40, 30 },
        { "image colour(\"teal\"), line(2), shape(\"sharp\")", 40, 30 },
        { "line colour(\"white\")", 40, 2 },
        { "texteditor text(\"i1 0 2\")", 60, 22 },
        { "textbox file(\"" + licence + "\"), wrap(1)", 90, 60 },
        { "csoundoutput wrap(1)", 110, 60 },
    };

    test::Stage stage (1500, 1260);
    juce::Point corner (10, 10);
    int rowHeight = 0;

    for (const auto scale : { 1, 2 })
        for (const auto captioned : { false, true })
            for (const auto& column : columns)
            {
                // A caption adds 26 to the width and 45 to the height, after scaling: the first
                // knob, 24 x 24, becomes 74 x 93 at scale 2.
                const auto width = column.width * scale + (captioned ? 26 : 0);
                const auto height = column.height * scale + (captioned ? 45 : 0);

                // A row ends at the right edge, and before each new pass over the columns except
                // the first. In the first pass the last widget would reach from 1450 to 1560 on a
                // stage 1500 wide. The tallest before it is 76, so it moves to y = 10 + 76 + 10 =
                // 96, and the row height starts again from 0.
                if (corner.x + width > stage.getWidth() || (&column == columns && rowHeight > 0))
                    corner = { 10, corner.y + std::exchange (rowHeight, 0) + 10 };

                auto& widget = stage.addLine (column.line + (captioned ? ", caption(\"Frame\")" : ""));
                widget.setBounds (corner.x, corner.y, width, height);
                corner.x += width + 10;
                rowHeight = std::max (rowHeight, height);

                // A picture of the widget alone, so that neither the stage nor a neighbour counts
                // as its paint. Pixels that are almost transparent are left out of the mask.
                const auto alone = widget.createComponentSnapshot (widget.getLocalBounds());
                juce::RectangleList<int> painted;
                alone.createSolidAreaMask (painted, 0.1f);
                EXPECT_FALSE (painted.isEmpty()) << column.line;
            }

    test::saveScreenshot (stage, "widgets");
}

} // namespace
} // namespace orvanta
