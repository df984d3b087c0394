/*
 * Gives window tests a working main window and the means to act as its user. Menu choices are
 * looked up by their text and run, messages go straight to the window's callback, and modal
 * dialogs are answered from a timer. An answer must be queued with whenShown() before the command
 * that opens the dialog, because that command blocks until the dialog is closed.
 */
#pragma once

#include "EndToEnd/Tone.h"
#include "Host/ActionMessages.h"
#include "Language/OrvantaUtils.h"
#include "Standalone/StandaloneFilterWindow.h"
#include "Support/Testing.h"

namespace orvanta::test
{

/** The main window with no audio device, and an instrument open in it. */
struct Studio : testing::Test
{
    using Mode = StandaloneFilterWindow::Mode;

    Studio()
    {
        window.setVisible (true);
        window.openFile (file);
    }

    static void set (const char* key, int value) { OrvantaUtils::setPreference (appProperties.get(), key, value); }

    // Walks down the menu one text at a time, from options built for this call, so the examples
    // are current. An unknown text gives an index one past the end, on which at() throws.
    StandaloneFilterWindow::Option findOption (const juce::StringArray& path)
    {
        StandaloneFilterWindow::Option found { .subMenu = StandaloneFilterWindow::getOptions (
                                                   Mode::studio, window.examples.getExamples()) };

        for (const auto& text : path)
        {
            // A copy, because assigning to found replaces the submenu that the option is taken
            // from.
            const auto options = found.subMenu;
            found =
                options.at ((size_t) (std::ranges::find (options, text, &decltype (found)::text) - options.begin()));
        }

        return found;
    }

    void choose (const juce::StringArray& path) { findOption (path).action (window); }
    bool isTicked (const juce::StringArray& path) { return findOption (path).isTicked (window); }
    void send (const juce::String& message) { window.actionListenerCallback (message); }

    juce::String getPlayingName() const { return window.getProcessor()->getName(); }

    /** Does something once a modal dialog with that content is open, from within the dialog's loop. */
    template <typename Content>
    static void whenShown (std::function<void (Content&)> action)
    {
        juce::Timer::callAfterDelay (5,
                                     [action]
                                     {
                                         auto* modal = juce::Component::getCurrentlyModalComponent();
                                         auto* content = modal != nullptr ? findComponent<Content> (*modal) : nullptr;
                                         // Without such a dialog yet, the same action is queued
                                         // again for 5 ms later.
                                         content != nullptr ? action (*content) : whenShown (action);
                                     });
    }

    static void dismiss (juce::Component& content) { content.getTopLevelComponent()->exitModalState (0); }

    // Declaration order counts: file needs folder and text, editor refers into window, and the
    // folder has to outlive the window.
    const TempFolder folder;
    const juce::String text = Tone {}.toText(), edited = Tone { .caption = "Edited" }.toText();
    const juce::File file = folder.write ("tone.csd", text);

    StandaloneFilterWindow window { "Orvanta", juce::Colours::black, {}, Mode::studio };
    CsoundCodeEditor& editor = window.codeWindow.codeEditor;
};

/** The program's window of that type, or null. */
template <typename Type>
Type* findWindow()
{
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* found = dynamic_cast<Type*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            return found;

    return nullptr;
}

} // namespace orvanta::test
