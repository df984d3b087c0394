/*
 * Declares one look whose overrides are grouped by the kind of widget they paint, each group under
 * the name of the source that defines it. JUCE calls most of them while a component is painted or
 * laid out, and whatever is not overridden falls back to LookAndFeel_V2 through the caret wrapper.
 * The sliders are the group whose methods depend on each other: they share one track calculation,
 * and painting the background can resize the slider.
 */
#pragma once

#include "LookAndFeel/KnobPainter.h"
#include "LookAndFeel/TrackSlider.h"
#include "Platform/QuietCaret.h"

namespace orvanta
{

/** The main look: a blue-black palette, grey bold text, and drawn knobs, tracks, lamps and plates.

    Each window or editor owns an instance and installs it with setLookAndFeel(); instances share nothing, and none
    needs to be the default look. LookProperties.h names the options that it reads from components.

    Painting a slider also arranges it: the look places and sizes its value box, if it has one, and makes a linear
    slider no thicker than half its length. Message thread only.
*/
class OrvantaLookAndFeel final : public platform::WithQuietCaret<juce::LookAndFeel_V2>,
                                 public TrackSlider::LookAndFeelMethods
{
public:
    // Sets the colour scheme, so an instance is ready to be installed as soon as it exists.
    OrvantaLookAndFeel();

    // MainLookSliders.cpp
    std::optional<SliderTrack> getSliderTrack (juce::Slider&) override;
    // Takes its slider bounds from getSliderTrack() where that gives a track, so a change there
    // moves both the drawing and the drag area.
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    // The caller owns the label. Its callbacks refer to the slider, so the label must not outlive
    // it.
    juce::Label* createSliderTextBox (juce::Slider&) override;
    // Works from the slider alone; the bounds, position and angles are not used.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;
    // Fills bars in one step. For other styles it calls the two methods below, background first.
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                           float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    // May resize the slider and restyle its value box. Styles without a track are left untouched.
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float position,
                                     float minPosition, float maxPosition, juce::Slider::SliderStyle,
                                     juce::Slider&) override;
    // Leaves the slider's size as it is, and works out the track afresh instead of relying on the
    // background call.
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                                float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;

    // MainLookButtons.cpp
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isOver, bool isDown) override;

    // MainLookWindows.cpp
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int width, int height, int titleSpaceX,
                                     int titleSpaceWidth, const juce::Image* icon, bool titleOnLeft) override;
    // The caller takes ownership of the button, whose images are fixed when it is made.
    juce::Button* createDocumentWindowButton (int buttonType) override;
    // The returned window has this look installed, so it must be gone before the look is.
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType, int numButtons,
                                          juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;

    // MainLookMenus.cpp
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    // Ignores the active flag and the icon. A separator is drawn as a line and nothing else.
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    int getDefaultMenuBarHeight() override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isOverBar,
                                juce::MenuBarComponent&) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& text,
                          bool isOverItem, bool isMenuOpen, bool isOverBar, juce::MenuBarComponent&) override;
    // Draws the plate and the arrow only; the button bounds passed in are not used, as the arrow
    // is placed by the box's size.
    void drawComboBox (juce::Graphics&, int width, int height, bool isDown, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;
    // The base look's font for the box, made bold.
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    // MainLookFields.cpp
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    // Empty, so that the base look's outline does not appear.
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}
    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File&, const juce::String& fileName,
                             juce::Image* icon, const juce::String& sizeText, const juce::String& dateText,
                             bool isDirectory, bool isSelected, int itemIndex,
                             juce::DirectoryContentsDisplayComponent&) override;
    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                                int columnId, int width, int height, bool isOver, bool isDown,
                                int columnFlags) override;
    void drawLevelMeter (juce::Graphics&, int width, int height, float level) override;

    // MainLookFrames.cpp
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isVertical,
                        int thumbStart, int thumbSize, bool isOver, bool isDown) override;
    // Draws an arrow for directions 0 to 3 and nothing for others.
    void drawScrollbarButton (juce::Graphics&, juce::ScrollBar&, int width, int height, int direction, bool isVertical,
                              bool isOver, bool isDown) override;
    void drawStretchableLayoutResizerBar (juce::Graphics&, int width, int height, bool isVertical, bool isOver,
                                          bool isDragging) override;
    // Ignores the justification. A property on the group turns on the line under its title.
    void drawGroupComponentOutline (juce::Graphics&, int width, int height, const juce::String& text,
                                    const juce::Justification&, juce::GroupComponent&) override;
    // Draws a shadow on the edge next to the content, for tabs on any of the four sides, at half
    // strength when the bar is disabled.
    void drawTabAreaBehindFrontButton (juce::TabbedButtonBar&, juce::Graphics&, int width, int height) override;
    // The caller takes ownership of the button.
    juce::Button* createTabBarExtrasButton() override;

private:
    // Draws the knobs for drawRotarySlider(). Each look has its own, in keeping with instances
    // sharing nothing.
    KnobPainter knobPainter;

    // Components refer to their look by address, so a copy would not take over the components of
    // the original.
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaLookAndFeel)
};

} // namespace orvanta
