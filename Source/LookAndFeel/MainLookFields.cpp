/*
 * Paints the look's labels, text editors, file rows, table headers and level meter. Each method
 * works out its layout from the size and state it is given and keeps nothing for the next call,
 * except that fillTextEditorBackground() writes colours into the editor. In file rows the outline
 * icons have fixed pixel positions, while text sizes and the detail columns follow the row's
 * height and width.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"

#include <span>

namespace orvanta
{
namespace
{

/** A closed outline of lines 2 pixels thick, and the open lines that it holds, in the icon colour. */
void drawIconOutline (juce::Graphics& g, std::span<const juce::Point<float>> corners,
                      std::span<const juce::Line<float>> inner = {})
{
    // The lines go into one path that is filled once. Filled one by one, the translucent strokes
    // would show stronger spots where they meet.
    juce::Path outline;

    for (size_t i = 0; i < corners.size(); ++i)
        outline.addLineSegment ({ corners[i], corners[(i + 1) % corners.size()] }, 2);

    for (const auto& line : inner)
        outline.addLineSegment (line, 2);

    g.setColour (palette::highlight.withAlpha (0.4f));
    g.fillPath (outline);
}

void drawFolderOutline (juce::Graphics& g)
{
    // Pixels that do not scale with the row. The corners end at 26, short of the name at 32 in
    // drawFileBrowserRow().
    static constexpr juce::Point<float> corners[] = {
        { 3, 3 }, { 13, 3 }, { 15, 10 }, { 26, 10 }, { 26, 20 }, { 3, 20 }
    };
    drawIconOutline (g, corners);
}

/** A page with a folded corner. */
void drawFileOutline (juce::Graphics& g)
{
    static constexpr juce::Point<float> corners[] = { { 8, 2 }, { 17, 2 }, { 22, 7 }, { 22, 21 }, { 8, 21 } };
    static const juce::Line<float> fold[] = { { 17, 2, 17, 7 }, { 17, 7, 22, 7 } };
    drawIconOutline (g, corners, fold);
}

} // namespace

void OrvantaLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto isValueBox = drawing::isValueBox (label);
    const auto area = label.getLocalBounds().toFloat();
    // Whole pixels: a height of 24 gives 4, and a height below 5 gives square corners.
    const auto cornerSize = (float) (label.getHeight() / 5);

    g.setColour (isValueBox ? palette::darkPanel.withAlpha (0.7f) : label.findColour (juce::Label::backgroundColourId));
    g.fillRoundedRectangle (area, cornerSize);

    if (isValueBox)
        g.setFont (fonts::value());

    // The old text would show through the editor.
    if (! label.isBeingEdited())
    {
        g.setColour (isValueBox ? palette::lightText : label.findColour (juce::Label::textColourId));
        g.drawText (label.getText(), area, juce::Justification::centred, false);
    }

    if (isValueBox)
        drawing::drawFaintOutline (g, area, cornerSize);
}

void OrvantaLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // From its first paint on an editor keeps its colours, whatever becomes of the look's.
    for (const auto id : { juce::TextEditor::backgroundColourId, juce::TextEditor::textColourId })
        editor.setColour (id, editor.findColour (id));

    const auto area = juce::Rectangle (width, height).toFloat();
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));

    // The label outline colour serves as a switch: white asks for square corners, and anything
    // else for round ones.
    if (editor.findColour (juce::Label::outlineColourId) == juce::Colours::white)
        g.fillRect (area);
    else
        g.fillRoundedRectangle (area, 5.0f);
}

void OrvantaLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                             const juce::String& fileName, juce::Image* icon,
                                             const juce::String& sizeText, const juce::String& dateText,
                                             bool isDirectory, bool isSelected, int,
                                             juce::DirectoryContentsDisplayComponent&)
{
    constexpr int nameX = 32, columnGap = 8, widestWithoutDetails = 450;

    if (isSelected)
        g.fillAll (palette::highlight.withAlpha (0.2f));

    // The icon image is drawn at the opacity of the current colour, so an opaque one is set,
    // whatever the caller left.
    g.setColour (juce::Colours::black);

    if (icon != nullptr && icon->isValid())
        g.drawImageWithin (*icon, 2, 2, nameX - 4, height - 4,
                           juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    else if (isDirectory)
        drawFolderOutline (g);
    else
        drawFileOutline (g);

    // A row 500 wide has its size column at 350 and its date at 400, so the name gets 318 pixels.
    // At 450 or less, and for directories, sizeX is the full width and the name may run to the
    // right edge.
    const auto showsDetails = width > widestWithoutDetails && ! isDirectory;
    const auto sizeX = showsDetails ? juce::roundToInt (0.7f * (float) width) : width;
    const auto dateX = juce::roundToInt (0.8f * (float) width);

    g.setColour (findColour (juce::DirectoryContentsDisplayComponent::textColourId));
    g.setFont (juce::Font (0.7f * (float) height));
    g.drawFittedText (fileName, nameX, 0, sizeX - nameX, height, juce::Justification::centredLeft, 1);

    if (showsDetails)
    {
        g.setColour (juce::Colours::darkgrey);
        g.setFont (0.5f * (float) height);
        g.drawFittedText (sizeText, sizeX, 0, dateX - sizeX - columnGap, height, juce::Justification::centredRight, 1);
        g.drawFittedText (dateText, dateX, 0, width - dateX - columnGap, height, juce::Justification::centredRight, 1);
    }
}

void OrvantaLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    const auto width = header.getWidth();
    const auto height = header.getHeight();

    g.fillAll (juce::Colours::black);
    // The gradient starts halfway down because the fill below covers the lower half alone; the
    // upper half stays black.
    drawing::setGradient (g, palette::panel, { 0, 0.5f * (float) height }, juce::Colours::black,
                          { 0, (float) height - 1 });
    g.fillRect (0, height / 2, width, height);

    g.setColour (juce::Colour::fromRGBA (0, 0, 0, 51));
    g.fillRect (0, height - 1, width, 1);

    // Both calls count visible columns, so a hidden column leaves no line. The lines stop a pixel
    // short of the bottom, where they would darken the translucent strip a second time.
    for (int column = 0; column < header.getNumColumns (true); ++column)
        g.fillRect (header.getColumnPosition (column).getRight() - 1, 0, 1, height - 1);
}

void OrvantaLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                                const juce::String& columnName, int, int width, int height, bool isOver,
                                                bool isDown, int columnFlags)
{
    constexpr int margin = 4;

    if (isDown || isOver)
        g.fillAll (juce::Colour::fromRGBA (153, 170, 221, isDown ? 136 : 85));

    const auto h = (float) height;
    const auto isForwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
    auto textEnd = width - margin;

    if (isForwards || (columnFlags & juce::TableHeaderComponent::sortedBackwards) != 0)
    {
        // At a height of 20, forwards puts the tip at 7 and the base at 13, an arrow that points
        // up. Backwards swaps the two.
        const auto tip = (isForwards ? 0.35f : 0.65f) * h;
        const auto arrowWidth = 0.5f * h;
        const auto x = (float) textEnd - 1.25f * arrowWidth;

        juce::Path arrow;
        arrow.addTriangle (x, h - tip, x + arrowWidth / 2, tip, x + arrowWidth, h - tip);
        g.setColour (juce::Colour::fromRGBA (0, 0, 0, 153));
        g.fillPath (arrow);
        // The title ends where the arrow begins: in a column 100 wide and 20 high, at 83 in place
        // of 96.
        textEnd = (int) x;
    }

    g.setColour (palette::highlight);
    g.setFont (juce::Font (0.5f * h, juce::Font::bold));
    g.drawFittedText (columnName, margin, 0, textEnd - margin, height, juce::Justification::centredLeft, 1);
}

void OrvantaLookAndFeel::drawLevelMeter (juce::Graphics& g, int width, int height, float level)
{
    constexpr int numBlocks = 15;
    const auto area = juce::Rectangle (width, height).toFloat();

    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.fillRoundedRectangle (area, 3.0f);
    g.setColour (juce::Colours::black.withAlpha (0.2f));
    g.drawRoundedRectangle (area.reduced (1), 3.0f, 1.0f);

    // Levels above 1 light the whole row, and levels of 0 or less light nothing. A level of 0.96
    // rounds to 14 blocks and 0.97 to 15, so the red one comes on near the very top.
    const auto numLit = juce::roundToInt (numBlocks * std::min (level, 1.0f));
    auto blocks = area.reduced (3);
    const auto blockWidth = blocks.getWidth() / numBlocks;

    for (int i = 0; i < numBlocks; ++i)
    {
        const auto lit = i == numBlocks - 1 ? juce::Colours::red : palette::highlight;
        g.setColour (i < numLit ? lit : juce::Colours::lightblue.withAlpha (0.6f));
        // removeFromLeft() shrinks the remaining area, which moves the next block on. A block 6
        // wide is painted 4.8 wide with a radius of 2.4, so its ends are round.
        g.fillRoundedRectangle (blocks.removeFromLeft (blockWidth).reduced (0.1f * blockWidth, 0), 0.4f * blockWidth);
    }
}

} // namespace orvanta
