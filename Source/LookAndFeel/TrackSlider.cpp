#include "LookAndFeel/TrackSlider.h"

#include "LookAndFeel/TextFitting.h"

namespace orvanta
{

float SliderTrack::getPosition (float proportion) const
{
    return start + getLength() * (isVertical ? 1.0f - proportion : proportion);
}

double SliderTrack::getProportion (juce::Point<float> point) const
{
    const double distance = isVertical ? end - point.y : point.x - start;
    return std::clamp (distance / getLength(), 0.0, 1.0);
}

bool SliderTrack::isWithinReach (juce::Point<float> point) const
{
    const auto position = isVertical ? point.y : point.x;
    return position >= start - reach && position <= end + reach;
}

juce::Rectangle<int> SliderTrack::getBoundsIn (const juce::Slider& slider) const
{
    const auto all = slider.getLocalBounds().toFloat();
    const auto length = std::max (getLength(), 1.0f);

    return truncateToPixels (isVertical ? all.withY (start).withHeight (length) : all.withX (start).withWidth (length));
}

void TrackSlider::setCheckedValue (double newValue, juce::NotificationType notification)
{
    if (! std::isnan (newValue))
        setValue (newValue, notification);
}

void TrackSlider::mouseDown (const juce::MouseEvent& event)
{
    if (! getTrack())
        return juce::Slider::mouseDown (event);

    hasTakenHold = false;
    mouseDrag (event);
}

void TrackSlider::mouseDrag (const juce::MouseEvent& event)
{
    const auto track = getTrack();

    if (! track)
        return juce::Slider::mouseDrag (event);

    // The hold is kept beyond the ends, or a quick drag would stop short of them.
    hasTakenHold = hasTakenHold || track->isWithinReach (event.position);

    if (hasTakenHold && isEnabled() && track->getLength() > 0)
        setCheckedValue (proportionOfLengthToValue (track->getProportion (event.position)),
                         juce::sendNotificationAsync);
}

void TrackSlider::parentHierarchyChanged()
{
    // JUCE does not announce a look inherited from a new parent; the value box would stay the default look's.
    lookAndFeelChanged();
}

std::optional<SliderTrack> TrackSlider::getTrack()
{
    auto* look = dynamic_cast<LookAndFeelMethods*> (&getLookAndFeel());
    return look != nullptr ? look->getSliderTrack (*this) : std::nullopt;
}

} // namespace orvanta
