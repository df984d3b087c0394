#pragma once

#include "Widgets/Soundfiler/Soundfiler.h"
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The soundfiler widget. It starts empty: the panel, which knows the instrument's folder and tables, fills it. */
class OrvantaSoundfiler final : public juce::Component, public UpdatableWidget
{
public:
    explicit OrvantaSoundfiler (const OrvantaGUIClass& descriptor);

    /** Applies the scrubber position and the zoom if they have changed, so that the user's own zoom lasts. */
    void applyProperties (const OrvantaGUIClass& descriptor) override;

    void resized() override;

    Soundfiler soundfiler;

private:
    float zoom;
    double scrubberPosition;
};

} // namespace orvanta
