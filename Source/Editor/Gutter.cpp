/*
 * Paints line numbers and breakpoint marks for the editor it follows. Changes of the editor, the
 * breakpoints or the size all lead to update(), which gathers what should be visible into a View
 * and asks for a repaint only if that differs from the last one. paint() draws from that stored
 * View, so anything new that affects the drawing has to become part of it.
 */
#include "Editor/Gutter.h"

#include "Editor/DocumentLines.h"

namespace orvanta
{

Gutter::Gutter()
{
    setOpaque (true);
}

void Gutter::follow (const CsoundCodeEditorComponenet& editorToFollow)
{
    editor = &editorToFollow;
    update();
}

void Gutter::setBreakpoint (const juce::String& instrumentName, bool isSet)
{
    // Setting a breakpoint twice keeps one entry, so a single removal clears it.
    if (isSet)
        breakpointInstruments.addIfNotAlreadyThere (instrumentName);
    else
        breakpointInstruments.removeString (instrumentName);

    update();
}

void Gutter::clearBreakpoints()
{
    breakpointInstruments.clear();
    update();
}

void Gutter::update()
{
    if (editor == nullptr)
        return;

    // The editor counts lines from 0, the gutter from 1. The two extra rows cover a line that is
    // only partly in view at the bottom.
    View now { editor->getFirstLineOnScreen() + 1, editor->getNumLinesOnScreen() + 2, editor->getLineHeight(), {} };

    // A line is marked if it names an instrument in the breakpoint list, so marks are found afresh
    // from the text each time.
    for (int number = now.firstLine; number < now.firstLine + now.numLines; ++number)
        if (const auto name = lines::getInstrumentName (editor->getDocument().getLine (number - 1));
            name && breakpointInstruments.contains (*name))
            now.markedLines.push_back (number);

    if (now != view)
    {
        view = std::move (now);
        repaint();
    }
}

void Gutter::resized()
{
    update();
}

void Gutter::paint (juce::Graphics& g)
{
    constexpr float narrowestScale = 0.7f;

    g.fillAll (EditorTheme::getPanelColour());

    if (editor == nullptr)
        return;

    // At a high zoom the numbers stop growing, or they would be cut short.
    const auto font = editor->getFont();
    const auto widest = font.getStringWidthFloat (juce::String (view.firstLine + view.numLines));
    // The text may be squeezed to 0.7 of its width before the font has to shrink. With 32 usable
    // pixels, a number 40 wide needs 28 and keeps its size; one 64 wide needs 44.8, so the height
    // is scaled by about 0.71.
    g.setFont (font.withHeight (font.getHeight() * std::min (1.0f, (float) (width - 1) / (widest * narrowestScale))));

    for (int row = 0; row < view.numLines; ++row)
    {
        const auto number = view.firstLine + row;
        const juce::Rectangle area (0, row * view.lineHeight, width, view.lineHeight);
        const bool isMarked = std::ranges::count (view.markedLines, number) > 0;

        if (isMarked)
        {
            g.setColour (juce::Colours::brown);
            g.fillRoundedRectangle (area.withX (10).withWidth (28).toFloat(), 4.0f);
        }

        g.setColour (isMarked ? juce::Colours::black : juce::Colours::white);
        g.drawFittedText (juce::String (number), area, juce::Justification::centredRight, 1, narrowestScale);
    }
}

} // namespace orvanta
