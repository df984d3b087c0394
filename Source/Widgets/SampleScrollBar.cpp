/*
 * Keeps the visible range of samples in the scroll bar's own current range. Scrolling, centring
 * and zooming by code all end in show, which fits the range into the limits and notifies nobody;
 * only the user's scrolling reaches onScroll.
 */
#include "Widgets/SampleScrollBar.h"

namespace orvanta
{

SampleScrollBar::SampleScrollBar() : ScrollBar (false)
{
    setLength (0);
    addListener (this);
}

void SampleScrollBar::setLength (double numSamples)
{
    setRangeLimits (0, numSamples, juce::dontSendNotification);
    show (0, numSamples);
}

void SampleScrollBar::show (double start, double numSamples)
{
    constexpr double stepsPerPage = 10;

    // NaN would pass through the comparisons below and end up in the range.
    if (std::isnan (start) || std::isnan (numSamples))
        return;

    // The limit to the length comes last, so that no samples give an empty range, not one of size
    // 1. It also keeps the upper bound below from turning negative. Of 1000 samples, show (950,
    // 200) gives 800 to 1000.
    const auto size = std::min (std::max (numSamples, 1.0), getLength());
    const auto first = std::clamp (start, 0.0, getLength() - size);

    setCurrentRange ({ first, first + size }, juce::dontSendNotification);
    setSingleStepSize (size / stepsPerPage);
}

void SampleScrollBar::zoom (double factor)
{
    // With 1000 samples all in view, a factor of 0.9 leaves 100, from 450 to 550.
    const auto size = getLength() - getLength() * std::clamp (factor, 0.0, 1.0);
    show (getCurrentRangeStart() + (getCurrentRangeSize() - size) / 2, size);
}

double SampleScrollBar::toX (double position, int viewWidth) const
{
    // Without samples the range is empty, and the division would be by zero.
    return getLength() > 0 ? (position - getCurrentRangeStart()) * viewWidth / getCurrentRangeSize() : 0.0;
}

double SampleScrollBar::toPosition (double x, int viewWidth) const
{
    return getCurrentRangeStart() + x * getCurrentRangeSize() / std::max (1, viewWidth);
}

void SampleScrollBar::scrollBarMoved (juce::ScrollBar*, double)
{
    if (onScroll != nullptr)
        onScroll();
}

} // namespace orvanta
