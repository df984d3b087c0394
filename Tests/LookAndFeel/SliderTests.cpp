/*
 * Presses and drags sliders with a simulated mouse, then compares their values and the pixels they
 * paint. Before a press the fixture sets a known value, so a press that is ignored can be told
 * from one that counts. Lime tracks and red thumbs let a test recognise each part by its colour.
 * The last test works on the knob painter directly and watches the size of its cache.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "LookAndFeel/OrvantaLookAndFeelBasic.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

using juce::Slider;

struct Sliders : testing::Test
{
    Sliders()
    {
        slider.setLookAndFeel (&look);
        slider.setTextBoxStyle (Slider::NoTextBox, true, 0, 0);
        slider.setRange (0, 100);
        slider.setColour (Slider::trackColourId, juce::Colours::lime);
        slider.setColour (Slider::thumbColourId, juce::Colours::red);
    }

    // Returns the value after a press and release at the position. It starts from 33, so 33 coming
    // back means that the slider took no notice.
    double press (juce::Point<int> position)
    {
        slider.setValue (untouched);
        test::MouseGesture (slider, position).release();
        return slider.getValue();
    }

    juce::Image paint() { return slider.createComponentSnapshot (slider.getLocalBounds()); }

    static constexpr double untouched = 33;

    OrvantaLookAndFeel look;
    OrvantaLookAndFeelBasic plainLook;
    // Declared after the looks so that it is destroyed before them.
    TrackSlider slider;
};

// Compares green with red instead of asking for exact lime, which leaves room for shading and soft
// edges.
bool isGreen (juce::Colour pixel)
{
    return pixel.getAlpha() > 100 && pixel.getGreen() > pixel.getRed() + 100;
}

TEST_F (Sliders, TakeTheirValueFromThePlaceOfThePressAndPutTheThumbThere)
{
    struct Case
    {
        Slider::SliderStyle style;
        const char* name;
        bool hasBox;
        int position;
        double value;
    };

    // Each is 220 long and 40 thick, which leaves a margin of 10 at both ends.
    const Case cases[] = {
        { Slider::LinearHorizontal, "", false, 60, 25 },
        { Slider::LinearHorizontal, "", false, 5, 0 },
        { Slider::LinearHorizontal, "", false, 4, untouched },
        { Slider::LinearHorizontal, "", false, 215, 100 },
        { Slider::LinearHorizontal, "", false, 216, untouched },
        { Slider::LinearHorizontal, "Gain", false, 132, 50 },
        { Slider::LinearHorizontal, "Gain", false, 30, untouched },
        { Slider::LinearVertical, "", false, 100, 100 * 110 / 188.5 },
        { Slider::LinearVertical, "Gain", false, 110, 50 },
        { Slider::LinearVertical, "Gain", false, 204, untouched },
        { Slider::LinearVertical, "", true, 47, 80 },
        { Slider::LinearVertical, "Gain", true, 195, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.style << " " << c.name << " at " << c.position);
        const auto isVertical = c.style == Slider::LinearVertical;
        const auto point = isVertical ? juce::Point (20, c.position) : juce::Point (c.position, 20);

        slider.setSliderStyle (c.style);
        slider.setName (c.name);
        slider.setTextBoxStyle (c.hasBox ? Slider::TextBoxLeft : Slider::NoTextBox, false, 80, 20);
        slider.setSize (isVertical ? 40 : 220, isVertical ? 220 : 40);

        EXPECT_NEAR (press (point), c.value, 1e-4);

        if (c.value != untouched)
        {
            // The thumb has to cover the pressed point, even at 5, where the value stops at the
            // end of the track.
            const auto pixel = paint().getPixelAt (point.x, point.y);
            EXPECT_GT (pixel.getRed(), pixel.getGreen() + 60);
        }
    }
}

TEST_F (Sliders, FollowADragBeyondTheEndsUnlessDisabled)
{
    slider.setSize (220, 40);
    test::MouseGesture gesture (slider, { 110, 20 });

    // Far off in both directions; the value stops at 100 instead of running on.
    gesture.dragTo ({ 900, 300 });
    EXPECT_EQ (slider.getValue(), 100);
    gesture.dragTo ({ -900, 20 }).release();
    EXPECT_EQ (slider.getValue(), 0);

    slider.setEnabled (false);
    // Setting the value in code still works on a disabled slider, so 33 shows that the mouse was
    // ignored.
    EXPECT_EQ (press ({ 110, 20 }), untouched);
}

TEST_F (Sliders, AreMadeNoThickerThanHalfTheirLengthAndGetTheirValueBoxPlaced)
{
    slider.setTextBoxStyle (Slider::TextBoxLeft, true, 80, 20);
    slider.setSize (200, 150);
    paint();
    EXPECT_EQ (slider.getLocalBounds(), juce::Rectangle (200, 100));
    EXPECT_EQ (slider.getTextBoxPosition(), Slider::TextBoxRight);
    // The box was asked for as read-only and on the left; the look overrules both.
    EXPECT_TRUE (slider.isTextBoxEditable());

    slider.setSliderStyle (Slider::LinearVertical);
    slider.setSize (150, 200);
    paint();
    EXPECT_EQ (slider.getLocalBounds(), juce::Rectangle (100, 200));
    EXPECT_EQ (slider.getTextBoxPosition(), Slider::TextBoxBelow);

    slider.setSliderStyle (Slider::RotaryVerticalDrag);
    paint();
    EXPECT_FALSE (slider.isTextBoxEditable());
}

TEST_F (Sliders, InThePlainLookUseTheLeftTwoThirds)
{
    slider.setLookAndFeel (&plainLook);
    slider.setSize (200, 20);
    paint();

    // The track spans 0 to 130 with no margin, so 65 is the middle and 131 is already outside.
    EXPECT_EQ (press ({ 65, 10 }), 50);
    EXPECT_EQ (press ({ 130, 10 }), 100);
    EXPECT_EQ (press ({ 131, 10 }), untouched);
    EXPECT_EQ (test::findComponent<juce::Label> (slider)->getBounds(), juce::Rectangle (150, 2, 50, 15));
}

TEST_F (Sliders, ShowTheirValueFromZero)
{
    slider.setRange (-1, 1);
    // On the track from 10 to 210, zero lies at 110 and 0.9 at 200. Green fills the part between,
    // so 160 is green and 60 is not.
    slider.setValue (0.9);
    slider.setSize (220, 40);

    const auto track = paint();
    EXPECT_TRUE (isGreen (track.getPixelAt (160, 20)));
    EXPECT_FALSE (isGreen (track.getPixelAt (60, 20)));

    slider.setSliderStyle (Slider::RotaryVerticalDrag);
    slider.setSize (100, 100);

    const auto bipolar = paint();
    EXPECT_TRUE (isGreen (bipolar.getPixelAt (92, 50)));
    EXPECT_FALSE (isGreen (bipolar.getPixelAt (7, 50)));

    slider.setRange (0, 1);
    // The value is still 0.9, but zero is now the start of the range, so the arc covers the left
    // side too.
    EXPECT_TRUE (isGreen (paint().getPixelAt (7, 50)));
}

TEST (KnobPainter, KeepsEachColourApartInABoundedCache)
{
    KnobPainter painter;

    const auto paintFace = [&] (int diameter, juce::Colour fill)
    {
        juce::Image image (juce::Image::ARGB, diameter, diameter, true);
        juce::Graphics g (image);
        painter.drawRotaryImage (g, { .diameter = diameter, .fill = fill, .track = {} });
        // Six tenths across and down lies just off the centre, on the face and not on its rim.
        return image.getPixelAt (diameter * 6 / 10, diameter * 6 / 10);
    };

    for (int diameter = 150; diameter < 300; diameter += 2)
        for (const auto fill : { juce::Colours::red, juce::Colours::blue, juce::Colours::red })
        {
            ASSERT_EQ (paintFace (diameter, fill), fill);
            ASSERT_LE (painter.getCachedBytes(), KnobPainter::cacheLimit);
        }
}

} // namespace
} // namespace orvanta
