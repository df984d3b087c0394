/*
 * Builds real widgets from single GUI lines on a dark panel, so that tests can exercise them one
 * at a time. A line is parsed into a descriptor, its type keyword picks a builder from a table,
 * and the stage keeps the result, shows it at the line's bounds and returns a reference that lasts
 * as long as the stage. Painting is counted, which lets tests wait for a first paint or for quiet.
 */
#include "Stage.h"

#include "LookAndFeel/Palette.h"
#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaCheckbox.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/OrvantaGroupbox.h"
#include "Widgets/OrvantaImage.h"
#include "Widgets/OrvantaLabel.h"
#include "Widgets/OrvantaLine.h"
#include "Widgets/OrvantaNumberBox.h"
#include "Widgets/OrvantaSlider.h"
#include "Widgets/OrvantaTextEditor.h"
#include "Widgets/OrvantaTextbox.h"

namespace orvanta::test
{
namespace
{

// Gives the widget types one signature, so that addLine can keep plain function pointers in its
// table.
template <typename Widget>
std::unique_ptr<juce::Component> build (const OrvantaGUIClass& descriptor)
{
    if constexpr (std::is_same_v<Widget, OrvantaLine>)
        return std::make_unique<Widget> (descriptor.getStringProp (OrvantaIDs::colour));
    else
        return std::make_unique<Widget> (descriptor);
}

} // namespace

Stage::Stage (int width, int height)
{
    setLookAndFeel (&look);
    setOpaque (true);
    setSize (width, height);
}

Stage::~Stage()
{
    // The look is a member and dies before the Component base, so the panel lets go of it first;
    // JUCE asserts if a look is destroyed while in use.
    setLookAndFeel (nullptr);
}

juce::Component& Stage::addLine (const juce::String& line)
{
    static const std::map<juce::String, decltype (&build<OrvantaSlider>)> builders {
        { "hslider", build<OrvantaSlider> },
        { "vslider", build<OrvantaSlider> },
        { "rslider", build<OrvantaSlider> },
        { "numberbox", build<OrvantaNumberBox> },
        { "button", build<OrvantaButton> },
        { "checkbox", build<OrvantaCheckbox> },
        { "combobox", build<OrvantaComboBox> },
        { "label", build<OrvantaLabel> },
        { "image", build<OrvantaImage> },
        { "groupbox", build<OrvantaGroupbox> },
        { "line", build<OrvantaLine> },
        { "textbox", build<OrvantaTextbox> },
        { "csoundoutput", build<OrvantaTextbox> },
        { "texteditor", build<OrvantaTextEditor> },
    };

    // The number passed is the count before this widget joins, so the first widget gets 0. A
    // keyword absent from the table makes at() throw std::out_of_range.
    const OrvantaGUIClass descriptor (line, widgets.size());
    auto& widget = *widgets.add (builders.at (descriptor.getStringProp (OrvantaIDs::type)) (descriptor));

    widget.setBounds (descriptor.getComponentBounds());
    addAndMakeVisible (widget);
    return widget;
}

void Stage::paint (juce::Graphics& g)
{
    ++numPaints;
    // An opaque component has to cover its whole area, since nothing behind it is drawn.
    g.fillAll (palette::panel);
}

} // namespace orvanta::test
