#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A plain black box, the size of its content, that pops up flush against an area. While it is modal, Escape or a
    click outside closes it. Message thread only.
*/
class OrvantaCallOutBox final : public juce::Component
{
public:
    /** The content must outlive it. Without a parent it is a window on top of all others, and the area is in screen
        coordinates.
    */
    OrvantaCallOutBox (juce::Component& content, juce::Rectangle<int> area, juce::Component* parent);

    /** Shows a modal box, which is deleted with its content once it has closed and its modal callbacks have run. */
    static OrvantaCallOutBox& launchAsynchronously (std::unique_ptr<juce::Component> content, juce::Rectangle<int> area,
                                                    juce::Component* parent);

    /** Goes below, right of, left of or above the anchor: wherever it is nearest and fits. */
    void updatePosition (juce::Rectangle<int> anchorArea, juce::Rectangle<int> fitArea);

    /** Moves its corner there, as far as the area that it has to fit in allows. */
    void moveTo (juce::Point<int> topLeft);

    void dismiss();

    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override;
    bool keyPressed (const juce::KeyPress&) override;
    void inputAttemptWhenModal() override;
    void handleCommandMessage (int commandId) override;

private:
    juce::Component& content;
    juce::Rectangle<int> anchorArea, fitArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaCallOutBox)
};

} // namespace orvanta
