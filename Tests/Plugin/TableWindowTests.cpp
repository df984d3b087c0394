/*
 * Works the table widget in a shown window with the real pointer and its menus, and paints all its
 * draw modes. Pointer events arrive through the message loop, so the tests wait for a result
 * before they read it. Edits are followed from a handle to the statement, and in the first test on
 * to Csound's table and the score.
 */
#include "Plugin/TableRig.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

struct TableWindow : testing::Test, test::TableRig
{
};

TEST_F (TableWindow, AnEditGoesFromTheMouseToCsoundAndIntoTheScore)
{
    openTable ("tablenumber(1, 2), amprange(-1, 1)", "f1 0 1024 -7 0 1024 0\nf2 0 64 10 1");
    showInWindow();
    const auto before = source.text;

    // Table 1 has to be in front before the edit menu is used, as the handles are then expected on
    // view 0, which shows it.
    choose (manager(), { 30, 30 }, { "Table to front...", "fTable:1" });
    choose (manager(), { 40, 30 }, { "Edit...", "4 segments" });
    ASSERT_TRUE (test::waitUntil ([&] { return view().getHandles().size() == 5; }));

    // The two moves add up to 50 pixels. The 200 pixel widget spans a range of 2, so the value
    // rises by about 0.5.
    test::pointAt (*view().getHandles()[2], { 4, 4 },
                   { "mousedown", "1", "mousemove_relative", "--", "0", "-20", "mousemove_relative", "--", "0", "-30",
                     "mouseup", "1" });
    EXPECT_TRUE (holds (1, 512, 0.5) && holds (1, 256, 0));

    // Without the handle at 256, one straight segment runs from 0 to about 0.5 at index 512, so
    // its middle holds 0.25. The statement below shows the merged length, 512.
    choose (*view().getHandles()[1], { 4, 4 }, { "Delete" });
    EXPECT_TRUE (holds (1, 256, 0.25));

    choose (manager(), { 30, 150 }, { "Add table to score" });
    ASSERT_TRUE (test::waitUntil ([&] { return source.text != before; }));
    EXPECT_EQ (source.text, before.replace ("<CsScore>\n", "<CsScore>\nf1 0 1024 -16 0 512 0 0.51 256 0 0 256 0 0\n"));
}

TEST_F (TableWindow, ADraggedBreakpointLandsOnTheIndexUnderThePointer)
{
    struct Case
    {
        int size, moveBy;
    };

    // At 390 pixels, 1024 values are about 2.6 to a pixel and 65536 about 168, so one pixel is a
    // coarse step in the larger table.
    for (const auto [size, moveBy] : { Case { 1024, 1 }, Case { 1024, -1 }, Case { 65536, 1 }, Case { 65536, 3 } })
    {
        openTable ("tablenumber(1), amprange(0, 1)",
                   "f1 0 " + juce::String (size) + " -7 0 " + juce::String (size) + " 1");
        showInWindow();
        view().createHandlesFromTable (8);
        auto& handle = *view().getHandles()[7];
        const auto pressedAt = handle.getBounds().getCentre() - handle.getPosition();
        const auto pointerX = handle.getX() + pressedAt.x + moveBy;

        test::pointAt (handle, pressedAt,
                       { "mousedown", "1", "mousemove_relative", "--", juce::String (moveBy), "0", "mouseup", "1" });
        ASSERT_TRUE (test::waitUntil ([&] { return view().statementText.isNotEmpty(); })) << size;

        // f1 0 size -16, then amplitude, length and shape of each segment: the first seven lead to the handle.
        const auto tokens = juce::StringArray::fromTokens (view().statementText, " ", "");
        // Token 5 is the first length and the next ones follow three tokens apart. Their sum over
        // seven segments is the index of handle 7.
        int index = 0;

        for (int segment = 0; segment < 7; ++segment)
            index += tokens[5 + 3 * segment].getIntValue();

        const auto perPixel = (double) size / view().getWidth();
        EXPECT_EQ (index > size * 7 / 8, moveBy > 0) << size << " " << moveBy << ": " << index;
        // Measured from the middle of the pointer's pixel: half a pixel either way is allowed,
        // plus one index for rounding.
        EXPECT_LE (std::abs (index - (pointerX + 0.5) * perPixel), perPixel / 2 + 1) << size << " " << moveBy;
    }
}

TEST_F (TableWindow, EveryDrawModeShowsItsValuesAndItsEnvelope)
{
    juce::String gui = "form size(1230, 330)\n";

    for (int i = 0; i < 12; ++i)
        gui << "table bounds(" << 5 + i % 6 * 204 << ", " << 5 + i / 6 * 160 << ", 200, 155), caption(\"Mode " << i % 6
            << "\"), tablenumber(" << (i % 6 == 0 ? 2 : 1) << "), tablecolour(\"orange\"), drawmode(" << i % 6 << ")\n";

    open (gui, {}, "f1 0 16 10 1\nf2 0 1024 10 1 0.5 0.3");

    for (int i = 0; i < 12; ++i)
    {
        auto& table = *layout<OrvantaTable> (i + 2).tableManager.getTables()[0];

        // The second row repeats the six modes with handles on top.
        if (i >= 6)
            table.createHandlesFromTable (8);

        const auto picture = table.createComponentSnapshot (table.getLocalBounds());
        juce::RectangleList<int> inked;
        // Counts pixels that are at least half opaque. Their extent must cover 90% of the width,
        // so a curve that stops early fails.
        picture.createSolidAreaMask (inked, 0.5f);
        EXPECT_GT (inked.getBounds().getWidth(), table.getWidth() * 0.9) << i;
    }

    test::saveScreenshot (*panel, "table-modes");
}

} // namespace
} // namespace orvanta
