/*
 * Shows a colour as a filled swatch with its hex text and edits it in a pop-up colour selector. A
 * click builds the selector from the current colour and hands it to popUp(); changes made in it
 * are reported to the listener while the box is open, and the commit follows when it closes. The
 * selectors have no swatches of their own but read and write one shared list, so a swatch that is
 * changed in one shows up in the next.
 */
#include "Designer/Properties/ColourField.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{
namespace
{

class ColourPalette final : public juce::ColourSelector
{
public:
    explicit ColourPalette (juce::Colour colour)
    {
        setColour (backgroundColourId, juce::Colours::black);
        setColour (labelTextColourId, juce::Colours::white);
        setCurrentColour (colour, juce::dontSendNotification);
        setSize (300, 300);
        setWantsKeyboardFocus (true);
    }

    int getNumSwatches() const override { return swatchColours.size(); }
    juce::Colour getSwatchColour (int index) const override { return swatchColours[index]; }
    void setSwatchColour (int index, const juce::Colour& colour) override { swatchColours.set (index, colour); }
};

} // namespace

juce::Array<juce::Colour> swatchColours;

void resetSwatchColours()
{
    using namespace juce::Colours;
    swatchColours.clear();

    // The eight opaque colours come first, then the same eight at alpha 128.
    for (const auto alpha : { 255, 128 })
        for (const auto& colour : { black, white, red, lime, blue, yellow, magenta, cyan })
            swatchColours.add (colour.withAlpha ((juce::uint8) alpha));
}

ColourField::ColourField (const juce::var& value, FieldListener& toTell)
    : PopUpField (toTell),
      currentColour (juce::Colour::fromString (value.toString()))
{
    setName ("ColourField");
}

ColourField::~ColourField()
{
    // The box is deleted later than this field, so a selector may still be alive here and must not
    // call back afterwards.
    if (selector != nullptr)
        selector->removeChangeListener (this);
}

void ColourField::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().withTrimmedRight (1).withTrimmedBottom (1).toFloat();
    const auto cornerSize = 0.1f * (float) getHeight();

    g.fillAll (juce::Colours::black);
    g.setColour (palette::greyText.withAlpha (0.2f));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (currentColour);
    g.fillRoundedRectangle (area.withTrimmedLeft (2).withTrimmedTop (2), cornerSize);

    // Judges the contrast by the colour as laid over black, since a nearly transparent white looks
    // dark and needs light text.
    g.setColour (juce::Colours::black.overlaidWith (currentColour).contrasting());
    g.setFont (fonts::name());
    g.drawFittedText (currentColour.toDisplayString (true), 5, 0, getWidth() - 1, getHeight() + 1,
                      juce::Justification::centred, 2, 0.7f);
}

void ColourField::mouseDown (const juce::MouseEvent& event)
{
    auto content = std::make_unique<ColourPalette> (currentColour);
    selector = content.get();
    selector->addChangeListener (this);
    popUp (std::move (content), event, getHeight());
}

void ColourField::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (selector != nullptr)
        takeValueFrom (*selector);
}

void ColourField::takeValueFrom (juce::Component& content)
{
    const auto colour = static_cast<ColourPalette&> (content).getCurrentColour();

    // Runs for changes in the selector and again at the close; a colour that is unchanged since
    // the last report is not reported again.
    if (std::exchange (currentColour, colour) == colour)
        return;

    listener.valueEdited (
        juce::Array<juce::var> { colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() });
    repaint();
}

} // namespace orvanta
