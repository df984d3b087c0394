#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A horizontal scroll bar that also is the record of which samples a view shows. That range always lies within the
    samples there are, and is empty only if there are none. Any number is safe to pass.
*/
class SampleScrollBar final : public juce::ScrollBar, private juce::ScrollBar::Listener
{
public:
    SampleScrollBar();

    /** Called when the user has scrolled. The functions below do not call it. */
    std::function<void()> onScroll;

    /** Sets the number of samples, and shows them all. */
    void setLength (double numSamples);
    double getLength() const { return getMaximumRangeLimit(); }

    /** Shows that many samples, or one at least, from the start or from as near to it as they fit. */
    void show (double start, double numSamples);

    void scrollTo (double start) { show (start, getCurrentRangeSize()); }
    void centreOn (double position) { scrollTo (position - getCurrentRangeSize() / 2); }

    /** Keeps the centre, and leaves that share of all samples out of sight: 0 shows everything. */
    void zoom (double factor);

    /** Between samples and the pixels of a view of that width. */
    double toX (double position, int viewWidth) const;
    double toPosition (double x, int viewWidth) const;

private:
    void scrollBarMoved (juce::ScrollBar*, double) override;
};

} // namespace orvanta
