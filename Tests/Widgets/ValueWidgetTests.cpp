/*
 * Checks how value widgets lay themselves out and what they make of the ranges, values, item lists
 * and folders in their GUI lines. The tests put widgets on stages of their own, without opening a
 * window, and compare the inner controls with literal expectations. Combo box announcements can
 * arrive after the call that causes them, so that test lets the message loop run after each
 * update.
 */
#include "Stage.h"

#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaCheckbox.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/OrvantaNumberBox.h"
#include "Widgets/OrvantaPopupMenu.h"
#include "Widgets/OrvantaSlider.h"

namespace orvanta
{
namespace
{

using Area = juce::Rectangle<int>;

juce::StringArray getItems (const juce::ComboBox& combo)
{
    juce::StringArray items;

    for (int i = 0; i < combo.getNumItems(); ++i)
        items.add (combo.getItemText (i));

    return items;
}

// Control bounds are relative to the widget, so the 5, 5 of the line never shows in them. Without
// a caption the control fills all 100 by 80. With one, a button loses 10 at the left, right and
// bottom and 35 at the top: 80 by 35. The knob stays square: the sliders' area of 80 by 50 holds a
// 50 by 50 square, centred at x = 10 + (80 - 50) / 2 = 25.
TEST (CaptionFrame, InsetsTheControlOnlyWhenThereIsACaption)
{
    const std::pair<juce::String, Area> cases[] = {
        { "button", { 10, 35, 80, 35 } },   { "combobox", { 10, 35, 80, 35 } }, { "numberbox", { 10, 35, 80, 35 } },
        { "checkbox", { 10, 20, 80, 50 } }, { "hslider", { 10, 25, 80, 50 } },  { "vslider", { 10, 25, 80, 50 } },
        { "rslider", { 25, 25, 50, 50 } },
    };

    for (const auto& [keyword, inset] : cases)
        for (const auto captioned : { false, true })
        {
            SCOPED_TRACE (keyword);
            test::Stage stage;
            auto& widget = stage.add<CaptionedWidget> (keyword + " bounds(5, 5, 100, 80)"
                                                       + (captioned ? ", caption(\"Tone\")" : ""));
            // Skips the widget itself and its groupbox, which leaves the control inside the frame.
            auto* control = test::findComponent<juce::Component> (widget, [&] (auto& c)
                                                                  { return &c != &widget && &c != &widget.groupbox; });

            EXPECT_EQ (control->getBounds(), captioned ? inset : Area (100, 80));
            EXPECT_EQ (widget.groupbox.isVisible(), captioned);
            EXPECT_EQ (widget.groupbox.getBounds(), Area (100, 80));
        }
}

TEST (NumberBox, GivesItsUpperHalfToItsText)
{
    test::Stage stage;
    auto& box = stage.add<OrvantaNumberBox> ("numberbox bounds(0, 0, 100, 41), text(\"Tempo\")");

    // The odd height shows the rounding: 41 / 2 gives 20, so the slider starts at 20 and takes the
    // remaining 21, while the text ends 2 above it.
    EXPECT_EQ (box.label.getBounds(), Area (0, 0, 100, 18));
    EXPECT_EQ (box.slider.getBounds(), Area (0, 20, 100, 21));

    auto& framed = stage.add<OrvantaNumberBox> ("numberbox size(100, 140), text(\"Tempo\"), caption(\"Clock\")");
    EXPECT_EQ (framed.slider.getBounds(), Area (10, 105, 80, 25));
    // A later resize has to lay out the inner parts again. At both heights the slider ends 10
    // above the widget's bottom edge: 105 + 25 = 130 of 140, then 55 + 15 = 70 of 80.
    framed.setSize (100, 80);
    EXPECT_EQ (framed.slider.getBounds(), Area (10, 55, 80, 15));
}

TEST (SliderWidget, LowersAMinimumThatIsNotBelowTheMaximum)
{
    test::Stage stage;

    for (const juce::String keyword : { "hslider", "numberbox" })
    {
        const auto range = stage.add<SliderWidget> (keyword + " range(5, 5, 5)").slider.getRange();
        // A minimum equal to the maximum moves down by 0.1, and the maximum stays.
        EXPECT_EQ (range, juce::Range (4.9, 5.0));
        // At 1e20 neighbouring doubles lie 16384 apart, so taking off 0.1 would change nothing.
        // The range must still come out with a length above zero.
        EXPECT_GT (stage.add<SliderWidget> (keyword + " range(1e30, 1e20, 0)").slider.getRange().getLength(), 0);
    }
}

TEST (Knob, StopsAtTheEndsOfItsTravel)
{
    test::Stage stage;
    auto& knob = stage.add<OrvantaSlider> ("rslider range(0, 1, 0.1)").slider;

    // Dragging down 60 pixels turns the knob towards its minimum, where it stops. This also fixes
    // the starting value of the next drag at 0.
    test::MouseGesture (knob, { 30, 30 }).dragTo ({ 30, 90 }).release();
    EXPECT_EQ (knob.getValue(), 0);

    // Moving up from 30 to -95 is 125 pixels and gives half the range, so the full travel takes
    // 250.
    test::MouseGesture (knob, { 30, 30 }).dragTo ({ 30, -95 }).release();
    EXPECT_NEAR (knob.getValue(), 0.5, 0.001);
}

TEST (Button, ShowsTheTextThatItsValueCountsTo)
{
    test::Stage stage;
    auto& widget = stage.add<OrvantaButton> ("button text(\"Off\", \"On\"), value(0)");
    EXPECT_EQ (widget.button.getButtonText(), "Off");

    // Fractions are dropped, not rounded: 1.9 counts as 1 and 0.9 as 0. Values outside the two
    // texts, such as -1 and 1e30, have to be handled too and show the second one.
    for (const auto& [value, text] : { std::pair (1.9, "On"), { 0.9, "Off" }, { -1, "On" }, { 1e30, "On" } })
    {
        widget.showTextForValue (value);
        EXPECT_EQ (widget.button.getButtonText(), text) << value;
    }
}

TEST (Checkbox, StartsLitOnlyForTheValueOne)
{
    test::Stage stage;
    EXPECT_TRUE (stage.add<OrvantaCheckbox> ("checkbox value(1)").button.getToggleState());
    EXPECT_FALSE (stage.add<OrvantaCheckbox> ("checkbox value(0.5)").button.getToggleState());
}

TEST (ComboBox, TakesNewItemsAndAnnouncesThemOnlyIfTheyDiffer)
{
    test::Stage stage;
    auto& widget = stage.add<OrvantaComboBox> ("combobox items(\"Saw\", \"Sine\"), value(2)");

    juce::StringArray heard;
    // Set after the widget is built, so it records what is delivered from here on.
    widget.combo.onChange = [&] { heard.add (widget.combo.getText()); };

    for (const auto* line :
         { "combobox items(\"Saw\", \"Sine\"), value(2)",
           "combobox items(\"Saw\", \"Sine\"), value(2), colour(\"red\")",
           "combobox items(\"Low\", \"High\"), value(2)", "combobox items(\"Low\", \"High\"), value(3)" })
    {
        widget.update (OrvantaGUIClass (line));

        // This message queues behind any notification the update has posted, so once it arrives
        // that notification is in the list. Waiting in each round also keeps the changes of two
        // updates from merging into one.
        auto delivered = false;
        juce::MessageManager::callAsync ([&] { delivered = true; });
        ASSERT_TRUE (test::waitUntil ([&] { return delivered; }));
    }

    // Four updates give three entries. The first two lines keep the items and account for a single
    // "Sine"; new items under the same value give "High"; value 3 of two items selects nothing and
    // gives an empty text.
    EXPECT_EQ (heard, juce::StringArray ("Sine", "High", ""));
}

TEST (ComboBox, ListsTheMatchingFilesOfItsFolder)
{
    test::TempFolder folder;

    // The mixed case tests the sorting, and the folder named inner.snaps matches the pattern
    // without being a file.
    for (const auto* name : { "b.snaps", "A.snaps", "kick.wav", "inner.snaps/c.snaps" })
        folder.write (name, "x");

    const auto populate = [&] (const juce::String& pattern, const juce::String& subfolder = {})
    { return " populate(\"" + pattern + "\", \"" + folder[subfolder].getFullPathName() + "\"), value(2)"; };

    test::Stage stage;
    EXPECT_EQ (getItems (stage.add<OrvantaComboBox> ("combobox" + populate ("*.wav")).combo),
               juce::StringArray ("kick.wav"));
    EXPECT_EQ (stage.add<OrvantaComboBox> ("combobox" + populate ("*", "missing")).combo.getNumItems(), 0);
    // Snapshot names lose their extension, unlike "kick.wav" above, and sort without regard to
    // case. Neither inner.snaps nor the file within it is listed.
    EXPECT_EQ (OrvantaPopupMenu (OrvantaGUIClass ("popupmenu" + populate ("*.snaps"))).items,
               juce::StringArray ("A", "b"));
    EXPECT_TRUE (OrvantaPopupMenu (OrvantaGUIClass ("popupmenu populate(\"*\")")).items.isEmpty());

    auto& snapshots = stage.add<OrvantaComboBox> ("combobox" + populate ("*.snaps"));
    EXPECT_EQ (snapshots.combo.getText(), "b");

    // This line names no folder, yet the list stays the same: the update keeps the folder from the
    // build.
    snapshots.update (OrvantaGUIClass ("combobox populate(\"*.snaps\"), value(2), colour(\"red\")"));
    EXPECT_EQ (getItems (snapshots.combo), juce::StringArray ("A", "b"));

    folder.write ("a2.snaps", "x");
    snapshots.refreshFileList();
    EXPECT_EQ (getItems (snapshots.combo), juce::StringArray ("A", "a2", "b"));
    // The selection holds on to its id, not its text: 2 meant "b" before the refresh, and "b" is
    // now third.
    EXPECT_EQ (snapshots.combo.getSelectedId(), 2);
}

} // namespace
} // namespace orvanta
