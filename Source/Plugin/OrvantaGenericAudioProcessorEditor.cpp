/*
 * Builds a property panel with one row for each parameter of the processor. A slider writes its
 * value straight into the processor. In the other direction, the row listens for parameter changes
 * but only sets a flag, and its own timer later reads the value back and moves the slider. The
 * slider's text is always asked of the processor, not worked out from the slider's position.
 */
#include "Plugin/OrvantaGenericAudioProcessorEditor.h"

#include "Platform/Fonts.h"

namespace orvanta
{
namespace
{

constexpr int rowHeight = 20;

class ProcessorParameterPropertyComp : public juce::PropertyComponent,
                                       private juce::AudioProcessorListener,
                                       private juce::Timer
{
public:
    ProcessorParameterPropertyComp (const juce::String& name, OrvantaPluginAudioProcessor& owner, int parameter)
        : PropertyComponent (name, rowHeight),
          instrument (owner),
          index (parameter),
          slider (*this)
    {
        addAndMakeVisible (slider);
        instrument.addListener (this);
        startTimer (100);
    }

    ~ProcessorParameterPropertyComp() override { instrument.removeListener (this); }

    /** Silently: the value may lie beyond the slider's ends, and must stay there until the user moves it. */
    void refresh() override
    {
        // Cleared before the value is read, so a change that arrives meanwhile sets it again and
        // is shown on the next tick.
        paramHasChanged = false;

        // A NaN leaves the slider where it was.
        if (const auto value = instrument.getParameter (index); ! std::isnan (value))
            slider.setValue (value, juce::dontSendNotification);

        // setValue() leaves the text alone if the slider does not move. With a value going from
        // 1.2 to 1.5 the slider stays at 1, yet the processor's text may differ.
        slider.updateText();
    }

    void paint (juce::Graphics& g) override
    {
        const auto font = platform::makeFont ("Helvetica", 12.5f, juce::Font::bold);

        g.fillAll (juce::Colour::fromRGBA (75, 85, 90, 100).darker (0.4f));
        g.setColour (juce::Colours::whitesmoke);
        g.setFont (font);
        g.drawFittedText (getName(), 5, 5, font.getStringWidth (getName()), (int) font.getHeight() - 2,
                          juce::Justification::centredTop, 1, 0.7f);
    }

private:
    struct ParamSlider : juce::Slider
    {
        explicit ParamSlider (ProcessorParameterPropertyComp& owner) : row (owner)
        {
            setRange (0.0, 1.0);
            setTextBoxStyle (TextBoxLeft, true, 80, 15);
            // Lets the wheel scroll the list instead of changing the parameter under the mouse.
            setScrollWheelEnabled (false);
            setColour (textBoxBackgroundColourId, juce::Colour (5, 15, 20));
        }

        void valueChanged() override
        {
            // The parameter must be set first, because updateText() gets its text from the
            // processor.
            row.instrument.setParameter (row.index, (float) getValue());
            updateText();
        }

        juce::String getTextFromValue (double) override { return row.instrument.getParameterText (row.index); }

        ProcessorParameterPropertyComp& row;
    };

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int changedIndex, float) override
    {
        // May be called on the audio thread, so it touches no component and leaves the rest to the
        // timer.
        if (changedIndex == index)
            paramHasChanged = true;
    }

    /** Quick while the value keeps changing, then slower and slower. */
    void timerCallback() override
    {
        // Each quiet tick adds 10 ms: after a change the waits run 20, 30, 40 and so on, up to
        // 250.
        if (! paramHasChanged)
            return startTimer (std::min (getTimerInterval() + 10, 250));

        refresh();
        startTimer (20);
    }

    OrvantaPluginAudioProcessor& instrument;
    const int index;
    std::atomic<bool> paramHasChanged { false };
    // Must stay below instrument and index: the slider reads both through its row when it makes
    // its text, which can happen during its construction.
    ParamSlider slider;
};

} // namespace

OrvantaGenericAudioProcessorEditor::OrvantaGenericAudioProcessorEditor (OrvantaPluginAudioProcessor& instrument)
    : AudioProcessorEditor (instrument)
{
    juce::Logger::writeToLog ("NumParameters:" + juce::String (instrument.getNumParameters()));
    juce::Array<juce::PropertyComponent*> rows;

    for (int i = 0; i < instrument.getNumParameters(); ++i)
    {
        const auto name = instrument.getParameterName (i);
        rows.add (new ProcessorParameterPropertyComp (name.trim().isEmpty() ? "Unnamed" : name, instrument, i));
    }

    // The panel takes ownership of the rows.
    panel.addProperties (rows);
    addAndMakeVisible (panel);
    setOpaque (true);
    setLookAndFeel (&look);
    // Ten rows give a height of 200, none gives 25, and thirty would need 600 but get 400, with
    // the panel scrolling.
    setSize (400, juce::jlimit (25, 400, rows.size() * rowHeight));
}

OrvantaGenericAudioProcessorEditor::~OrvantaGenericAudioProcessorEditor()
{
    processor.editorBeingDeleted (this);
    // The look is a member and is destroyed before the Component base, which must not keep a
    // pointer to it.
    setLookAndFeel (nullptr);
}

void OrvantaGenericAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (20, 20, 20));
}

void OrvantaGenericAudioProcessorEditor::resized()
{
    panel.setBounds (getLocalBounds());
}

} // namespace orvanta
