#pragma once

#include "Language/OrvantaGUIClass.h"
#include "Widgets/GenTable/TableManager.h"

namespace orvanta
{

/** The gentable widget. The panel, which knows the instrument's tables, adds the views and fills them. */
class OrvantaGenTable final : public juce::Component
{
public:
    explicit OrvantaGenTable (const OrvantaGUIClass& descriptor);

    /** Lays out and zooms the views as the descriptor says, once they have their values. */
    void arrangeViews (const OrvantaGUIClass& descriptor);

    /** Applies the visibility, and those of scrubber position, amplitude range and sample range that have changed. */
    void update (const OrvantaGUIClass& descriptor);

    void resized() override;

    TableManager tableManager;

private:
    juce::Array<float> ampRanges;
    std::pair<double, double> sampleRange;
    std::optional<double> scrubberPosition;
};

} // namespace orvanta
