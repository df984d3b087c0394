/*
 * Paints title bars and alert boxes, and makes the title bar's buttons and the alert windows
 * themselves. The buttons get images that are drawn once, when the button is made, and not at each
 * paint. Alert windows are built by the base look and then adjusted here before the caller gets
 * them.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "Language/BinaryData.h"
#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"
#include "LookAndFeel/TextFitting.h"
#include "Platform/Questions.h"

namespace orvanta
{
namespace
{

// The side of the square button images, in pixels.
constexpr int windowButtonSize = 20;

juce::String getWindowButtonSymbol (int buttonType)
{
    switch (buttonType)
    {
        case juce::DocumentWindow::minimiseButton:
            return "_";
        case juce::DocumentWindow::maximiseButton:
            return "+";
        case juce::DocumentWindow::closeButton:
            return "x";
        default:
            // An unknown type gets an empty symbol, and so a button with nothing written on it.
            return {};
    }
}

juce::Image drawWindowButtonSymbol (int buttonType, juce::Colour colour)
{
    // The last argument clears the image to transparent, so the title bar shows through around the
    // symbol.
    juce::Image image (juce::Image::ARGB, windowButtonSize, windowButtonSize, true);
    juce::Graphics g (image);

    g.setFont (fonts::name());
    g.setColour (colour);
    drawTextInBox (g, getWindowButtonSymbol (buttonType),
                   image.getBounds().toFloat().withSizeKeepingCentre (fonts::textHeight, fonts::textHeight));
    return image;
}

juce::Image drawWindowButtonNormal (int buttonType)
{
    return drawWindowButtonSymbol (buttonType, palette::greyText);
}

juce::Image drawWindowButtonIsOver (int buttonType)
{
    constexpr float size = windowButtonSize;

    auto image = drawWindowButtonSymbol (buttonType, palette::lightText);
    auto edge =
        juce::ColourGradient::vertical (juce::Colours::transparentBlack, 0, juce::Colours::transparentBlack, size);
    // Both ends of the gradient are transparent, so this middle stop alone makes the lines
    // visible: strongest at half height, fading out to the top and bottom.
    edge.addColour (0.5, palette::greyText);

    juce::Graphics g (image);
    g.setGradientFill (edge);
    // The lines run along the very edges of the image, so half of each line's thickness falls
    // inside it, equally on the left and the right.
    g.drawLine (0, 0, 0, size);
    g.drawLine (size, 0, size, size);
    return image;
}

} // namespace

void OrvantaLookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int width,
                                                     int height, int, int titleSpaceWidth, const juce::Image*, bool)
{
    g.fillAll (palette::darkPanel);
    drawing::drawWindowTitle (g, window, width, height, titleSpaceWidth);
}

juce::Button* OrvantaLookAndFeel::createDocumentWindowButton (int buttonType)
{
    const auto over = drawWindowButtonIsOver (buttonType);

    auto button = std::make_unique<juce::ImageButton> ("Button");
    // The first flag sizes the button to its image, and the second keeps the image from being
    // scaled later. The same picture serves for the mouse being over and being down. The empty
    // colours add no tint.
    button->setImages (true, false, true, drawWindowButtonNormal (buttonType), 1, {}, over, 1, {}, over, 1, {});
    return button.release();
}

juce::AlertWindow* OrvantaLookAndFeel::createAlertWindow (const juce::String& title, const juce::String& message,
                                                          const juce::String& button1, const juce::String& button2,
                                                          const juce::String& button3, juce::MessageBoxIconType icon,
                                                          int numButtons, juce::Component* associatedComponent)
{
    auto* alert = LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3, icon, numButtons,
                                                     associatedComponent);

    // A window has no parent to inherit from, and the default look need not be this one.
    alert->setLookAndFeel (this);
    platform::keepInFrontOfTheProgram (*alert);
    return alert;
}

void OrvantaLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                       const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    // Every alert type that has an icon moves the text 80 to the right, while the picture below
    // belongs to warnings alone.
    const auto iconSpace = alert.getAlertType() == juce::MessageBoxIconType::NoIcon ? 0 : 80;

    g.fillAll (juce::Colours::black);

    if (alert.getAlertType() == juce::MessageBoxIconType::WarningIcon)
    {
        g.setOpacity (0.2f);
        // The cache saves decoding the picture at each paint. The target starts outside the
        // window, so only its right-hand 300 and lower 400 pixels can appear, faintly and beneath
        // the text.
        g.drawImage (juce::ImageCache::getFromMemory (BinaryData::logo_orvanta_Black_png,
                                                      BinaryData::logo_orvanta_Black_pngSize),
                     { -300, -100, 600, 500 });
    }

    textLayout.draw (g, textArea.withTrimmedLeft (iconSpace).toFloat());

    // The outline comes last, so that neither the picture nor the text covers it.
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRect (alert.getLocalBounds());
}

} // namespace orvanta
