/*
 * Puts a real panel into edit mode and drives it with mouse gestures on the frames over its
 * widgets. The rig also acts as the instrument's code editor, so the designer's rewrites land in
 * the text it holds, where tests read them back. Call edit() before the gestures and accessors,
 * because it makes the text and turns on the mode that they reach through.
 */
#pragma once

#include "Platform/Files.h"
#include "Plugin/EditMode.h"
#include "Plugin/PanelRig.h"

namespace orvanta::test
{

/** A real panel in edit mode, with a text to rewrite. Its widget lines are numbered from 2. */
class DesignerRig : public PanelRig, public InstrumentText
{
public:
    void edit (const juce::String& gui)
    {
        open (gui);
        text = makeText (gui);
        instrument->codeEditor = this;
        panel->setEditMode (true);
    }

    EditMode& designer() const { return *panel->getEditMode(); }
    ComponentLayoutEditor& overlay() const { return designer().layoutEditor; }

    ChildAlias& alias (int line) const
    {
        // A line without a frame throws instead of giving null, so callers can use the reference
        // at once.
        for (auto* frame : overlay().getFrames())
            if (frame->getLineNumber() == line)
                return *frame;

        throw std::runtime_error ("That line has no alias");
    }

    void click (int line, bool withCtrl = false) const
    {
        const auto ctrl = withCtrl ? juce::ModifierKeys::ctrlModifier : 0;
        MouseGesture (alias (line), {}, juce::ModifierKeys::leftButtonModifier | ctrl).release();
    }

    void drag (int line, juce::Point<int> distance) const
    {
        MouseGesture (alias (line), {}).dragTo (distance).release();
    }

    /** Pulls the bottom right corner by the border, towards that size. The alias hears of it as the border's
        listener.
    */
    void resize (int line, int width, int height) const
    {
        auto& frame = alias (line);
        auto& border = *frame.getChildComponent (0);
        const juce::Point corner (frame.getWidth() - 1, frame.getHeight() - 1);
        // To take a frame of 100 by 100 to 200 by 50, the corner at (99, 99) is pulled to (199,
        // 49).
        const auto pulled = corner + juce::Point (width - frame.getWidth(), height - frame.getHeight());

        // clang-format off
        const juce::MouseEvent event { juce::Desktop::getInstance().getMainMouseSource(), {},
                                       juce::ModifierKeys::leftButtonModifier, 0, 0, 0, 0, 0, &border, &border, {}, {}, {}, 1, false };
        // clang-format on

        frame.mouseDown (event);
        MouseGesture (border, corner).dragTo (pulled).release();
        frame.mouseUp (event);
    }

    /** The widget lines. */
    juce::String getGui() const
    {
        // Without the guirefresh(2) line the result is empty; without the closing tag it runs to
        // the end of the text.
        return text.fromFirstOccurrenceOf ("guirefresh(2)\n", false, false)
            .upToFirstOccurrenceOf ("\n</Orvanta>", false, false);
    }

    juce::String getAllText() const override { return text; }
    void setAllText (const juce::String& newText) override { text = newText; }
    void highlightLine (const juce::String& line) override { highlighted = line; }
    juce::Result saveInstrument (const juce::File& file) override { return platform::writeTextFile (file, text); }

    juce::String text, highlighted;
};

} // namespace orvanta::test
