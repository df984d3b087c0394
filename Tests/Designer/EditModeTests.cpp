/*
 * Tests edit mode from the outside: clicks, drags, resizes, menu items and typed properties go in,
 * and rewritten widget lines, picks and frames come out. The tests on a panel open their own text
 * through the rig and then name widgets by line number, the first being 2. Steps within a test
 * build on each other, so the expected bounds follow from the step before. The last test needs no
 * panel and checks only where a pop-up box is placed.
 */
#include "Designer/DesignerRig.h"
#include "Designer/InsertMenu.h"
#include "Designer/Properties/OrvantaCallOutBox.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaButton.h"

namespace orvanta::test
{
namespace
{

using designer::LineNumbers;

struct Designing : testing::Test, DesignerRig
{
    /** Types into a row of the properties dialog, and presses Escape. */
    void enter (const juce::String& property, const juce::String& typed) const
    {
        // The property must have a row with a TextField in it, because both results are used as
        // they come.
        auto* row = findComponent<ControlProperty> (designer().propsWindow,
                                                    [&] (auto& found) { return found.getName() == property; });
        auto* field = findComponent<TextField> (*row);
        field->setText (typed);
        field->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    }
};

} // namespace

TEST_F (Designing, PicksAndMovesOnTheGridWithinThePanel)
{
    edit ("label bounds(10, 10, 50, 20)\nlabel bounds(10, 10, 50, 20)\nbutton bounds(300, 100, 60, 20)");

    // From (10, 10) the distance leads to (17, 7), which the grid turns into (16, 6). The
    // untouched label at the same place shows that only the dragged line is rewritten.
    drag (3, { 7, -3 });
    EXPECT_EQ (getGui(), "label bounds(10, 10, 50, 20)\nlabel bounds(16, 6, 50, 20)\nbutton bounds(300, 100, 60, 20)");
    EXPECT_EQ (highlighted, "label bounds(16, 6, 50, 20)");
    EXPECT_EQ (alias (3).getInterest(), ChildAlias::Interest::current);

    click (4, true);
    click (2, true);
    // The button may go no further than x = 400 - 60 = 340, which is 40 to the right, so the label
    // also moves by 40 and not by 100.
    drag (2, { 100, 0 });
    EXPECT_EQ (getGui(), "label bounds(50, 10, 50, 20)\nlabel bounds(16, 6, 50, 20)\nbutton bounds(340, 100, 60, 20)");
    EXPECT_EQ (overlay().getPickedLines(), (LineNumbers { 4, 2 }));

    // Against any edge, the group stops as one.
    drag (2, { -201, -50 });
    EXPECT_EQ (getGui(), "label bounds(0, 0, 50, 20)\nlabel bounds(16, 6, 50, 20)\nbutton bounds(290, 90, 60, 20)");
    drag (4, { 200, 300 });
    EXPECT_EQ (getGui(), "label bounds(50, 190, 50, 20)\nlabel bounds(16, 6, 50, 20)\nbutton bounds(340, 280, 60, 20)");

    // The rubber band first covers the whole panel and then shrinks, and only its final area
    // counts. Ending at y = 191, it just reaches the label at y = 190, but not the button at (340,
    // 280).
    MouseGesture (overlay(), { 0, 0 }).dragTo ({ 399, 299 }).dragTo ({ 111, 191 }).release();
    EXPECT_THAT (overlay().getPickedLines(), testing::UnorderedElementsAre (2, 3));

    MouseGesture (overlay(), { 0, 0 }).release();
    EXPECT_TRUE (overlay().getPickedLines().empty());
}

TEST_F (Designing, EachChildOfAResizedPlantGetsItsOwnBounds)
{
    edit ("groupbox bounds(0, 0, 100, 100), plant(\"p\"){\nbutton bounds(10, 10, 20, 20)\n; note\n"
          "label bounds(50, 50, 40, 10)\nlabel bounds(0, .9, .5, .1)\n}");
    // The width doubles and the height halves, so bounds of (10, 10, 20, 20) become (20, 5, 40,
    // 10). The last label keeps its line, since its bounds are fractions of the plant, and so does
    // the comment between the children.
    resize (2, 200, 50);

    EXPECT_EQ (getGui(), "groupbox bounds(0, 0, 200, 50), plant(\"p\"){\nbutton bounds(20, 5, 40, 10)\n; note\n"
                         "label bounds(100, 25, 80, 5)\nlabel bounds(0, .9, .5, .1)\n}");
}

TEST_F (Designing, AResizeStopsAtTheEdgeOfThePanel)
{
    edit ("label bounds(300, 200, 50, 50)\nlabel bounds(10, 10, 50, 50)");
    // At (300, 200) on a panel of 400 by 300, only 100 by 100 is left to grow into.
    resize (2, 500, 500);
    resize (3, 30, 20);
    EXPECT_EQ (getGui(), "label bounds(300, 200, 100, 100)\nlabel bounds(10, 10, 30, 20)");
}

TEST_F (Designing, AWidgetTooSmallToPickHasAFrameThatMovesItAtItsOwnSize)
{
    edit ("rslider bounds(10, 100, 0.5, 60)\nlabel bounds(100, 100, 20, 2)");
    // A frame is at least 6 pixels each way, so 0.5 wide and 2 high both become 6 on the overlay.
    EXPECT_EQ (alias (2).getBounds(), juce::Rectangle (10, 100, 6, 60));
    EXPECT_EQ (alias (3).getBounds(), juce::Rectangle (100, 100, 20, 6));

    // Picked, it keeps its line as it is.
    const auto typed = text;
    click (2);
    EXPECT_EQ (text, typed);
    EXPECT_EQ (overlay().getPickedLines(), LineNumbers { 2 });

    drag (2, { 20, 0 });
    // The frame, not the widget, is held on the panel: 100 + 296 would be 396, but the drag stops
    // at 300 - 6 = 294. The label's height stays 2 in the text.
    drag (3, { 0, 296 });
    EXPECT_EQ (getGui(), "rslider bounds(30, 100, 0.5, 60)\nlabel bounds(100, 294, 20, 2)");
}

TEST_F (Designing, EveryItemOfTheInsertMenuAddsItsLineAtThePointer)
{
    edit ({});
    const auto menu = makeInsertMenu (3,
                                      [this] (const juce::String& lines) {
                                          designer().insertComponentsFromOrvantaText (lines, { 120, 45 });
                                      });
    int line = 2;

    // The iterator also enters submenus. Entries without an action, such as the submenus
    // themselves, insert nothing and are skipped before the line count goes up.
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
    {
        if (! items.getItem().action)
            continue;

        items.getItem().action();
        EXPECT_EQ (highlighted, juce::StringArray::fromLines (text)[++line]);

        // Wholly on the panel of 400 by 300, as a drag would hold it.
        const auto bounds = OrvantaGUIClass (highlighted).getComponentBounds();
        // The xypad of 200 by 200 fits at (120, 45) and stays there; a widget 300 wide would be
        // moved left to x = 100.
        EXPECT_EQ (bounds.getPosition(),
                   juce::Point (std::min (120, 400 - bounds.getWidth()), std::min (45, 300 - bounds.getHeight())))
            << highlighted;
    }

    EXPECT_EQ (overlay().getPickedLines(), LineNumbers { 19 });
    EXPECT_TRUE (text.contains ("xypad bounds(120, 45, 200, 200), channel(\"xchan3\", \"ychan3\")"));

    // A new button says what its value is.
    auto& button = interactive<OrvantaButton> (0);
    EXPECT_EQ (instrument->getParameter (0), 1.0f);
    EXPECT_EQ (button.button.getButtonText(), "on");
}

TEST_F (Designing, TypingThatShiftsTheLinesRebuildsInsteadOfRewriting)
{
    const std::function<void()> operations[] = { [this] {
                                                    drag (2, { 20, 20 });
                                                },
                                                 [this] { designer().deleteComponents(); },
                                                 [this] { enter ("left", "99"); } };

    for (const auto& operation : operations)
    {
        edit ("label bounds(10, 10, 50, 20)");
        click (2);
        const auto typed = text = text.replace ("label", "button\nlabel");
        operation();

        EXPECT_EQ (text, typed);
        EXPECT_EQ (alias (3).getBounds(), juce::Rectangle (10, 10, 50, 20));
    }
}

TEST_F (Designing, TheDialogEditsTheCurrentLineWhileThereIsOne)
{
    edit ("hslider bounds(10, 10, 50, 20), range(0, 5, 1) ; level\nlabel");
    click (2);
    enter ("max", "8");
    // This entry is refused, as a semicolon starts a comment in a widget line, so no identchannel
    // appears in the result.
    enter ("identchannel", "a;b");
    enter ("top", "40");
    EXPECT_EQ (getGui(), "hslider bounds(10, 40, 50, 20), range(0, 8, 1) ; level\nlabel");
    EXPECT_EQ (instrument->getInteractiveDescriptor (0).getNumProp (OrvantaIDs::max), 8);

    click (2);
    designer().deleteComponents();
    enter ("top", "60");
    EXPECT_EQ (getGui(), "label");
}

TEST_F (Designing, AValueEditWritesItsRangeAsPeopleWriteNumbers)
{
    // Only the third number of range() may change. A float of 0.001 written out in full would read
    // 0.0010000000475, so the short form has to be found.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "rslider bounds(10, 10, 50, 50), range(0, 10, 5)", "2.5",
          "rslider bounds(10, 10, 50, 50), range(0, 10, 2.5)" },
        { "rslider bounds(10, 10, 50, 50), range(0, 1, 0)", "0.001",
          "rslider bounds(10, 10, 50, 50), range(0, 1, 0.001)" },
    };

    for (const auto& [line, typed, expected] : cases)
    {
        edit (line);
        click (2);
        enter ("value", typed);
        EXPECT_EQ (getGui(), expected);
    }
}

TEST_F (Designing, TheModeOutlastsThePanelButNeverReachesAPlugin)
{
    edit ("label");
    // The new panel comes up in edit mode without being told to, with a frame for its one widget.
    openPanel();
    EXPECT_TRUE (overlay().isVisible());
    EXPECT_EQ (overlay().getFrames().size(), 1);

    panel->setEditMode (false);
    EXPECT_FALSE (overlay().isVisible() || instrument->isGuiEnabled());

    // In the guest role the request is ignored: no edit mode is made.
    open ("label", {}, {}, Role::guest);
    panel->setEditMode (true);
    EXPECT_FALSE (panel->getEditMode() != nullptr || instrument->isGuiEnabled());
}

TEST (PopUpBox, GoesBelowItsAnchorOrElseBesideIt)
{
    juce::Component parent, content;
    parent.setSize (1000, 1000);
    content.setSize (150, 70);

    OrvantaCallOutBox box (content, { 400, 400, 100, 20 }, &parent);
    // Centred below the anchor: its middle is x = 450, and half of 150 to the left gives 375. The
    // top is the anchor's bottom, 400 + 20.
    EXPECT_EQ (box.getBounds(), juce::Rectangle (375, 420, 150, 70));
    EXPECT_FALSE (box.hitTest (0, 30));

    // An anchor as tall as the parent leaves no room below or above, so the box goes to its right
    // edge at 500, centred on y = 500: 500 - 35 = 465.
    box.updatePosition ({ 400, 0, 100, 1000 }, parent.getLocalBounds());
    EXPECT_EQ (box.getBounds(), juce::Rectangle (500, 465, 150, 70));
}

} // namespace orvanta::test
