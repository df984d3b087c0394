// A JUCE program that shows empty windows and does nothing else: what any window costs while idle, against which the
// program's idle figure is read. The argument is the number of windows.

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{

class EmptyWindows final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "EmptyWindows"; }
    const juce::String getApplicationVersion() override { return "1"; }

    void initialise (const juce::String& commandLine) override
    {
        for (int i = 0; i < commandLine.getIntValue(); ++i)
        {
            auto& window = *windows.add (new juce::DocumentWindow ("Empty " + juce::String (i), juce::Colours::grey,
                                                                   juce::DocumentWindow::allButtons));
            window.setBounds (20 + 320 * i, 40, 300, 200);
            window.setVisible (true);
        }
    }

    void shutdown() override { windows.clear(); }

private:
    juce::OwnedArray<juce::DocumentWindow> windows;
};

} // namespace

START_JUCE_APPLICATION (EmptyWindows)
