#pragma once

#include "EndToEnd/Driver/JackServer.h"
#include "EndToEnd/Driver/Window.h"

namespace orvanta::test
{

/** The built program, used from outside as a person would. A step that fails throws.

        const JackServer jack;                       // without one, the program finds no audio device
        Application app;
        app.open (file, "My synth");                 // the form's caption
        app.window.drag (app.onPanel ({ 20, 30 }), app.onPanel ({ 200, 30 }));
        jack.waitForPitch (440);
        app.openSourceEditor().type ("; a note\n").press ("ctrl+s");
        EXPECT_EQ (app.quit(), 0);

    It starts with the settings of the test's own appProperties, and quit() reads back what it has stored.
*/
class Application
{
public:
    /** Starts Orvanta, and waits for its window. */
    Application();

    /** Starts OrvantaPlayer on an instrument, and waits for the window with that instrument's caption. */
    Application (const juce::File& instrument, const juce::String& caption);

    /** Starts any command that ends up as the program, and waits for the window with that title. */
    Application (const juce::StringArray& command, const juce::String& title, bool isPlayer);

    /** After a failure, prints the program's log. */
    ~Application();

    /** A program in the build's bin folder. */
    static juce::File getProgram (const juce::String& name = "Orvanta");

    /** The main window. Its title is the instrument's caption, so change it here when that changes. */
    Window window;

    /** Where a point of the panel, as a widget's bounds give it, lies in the main window. */
    static juce::Point<int> onPanel (juce::Point<int> point);

    /** Picks an item of the Options menu, as { "About" } or { "Preferences", "Always on Top" }. */
    void chooseOption (const juce::StringArray& path);

    /** Opens an instrument with Ctrl+O, and waits until the main window bears its caption. */
    void open (const juce::File& instrument, const juce::String& caption);

    /** Shows the source editor on the instrument that was opened last. It fills the screen while it is active. */
    Window openSourceEditor();

    /** Shows the message console, and waits until it holds that text. */
    void waitForConsoleText (const juce::String& text);

    /** Waits for a message box, and presses its "Ok", "Yes", "No" or "Cancel". */
    static void answer (const juce::String& button, const juce::String& title = "Orvanta Message");

    /** Waits for the file dialog with that title, and confirms it with the file. */
    static void chooseFile (const juce::String& title, const juce::File& file);

    /** Waits for any pop-up menu and picks from it: for each level, the place among the items that can be picked,
        from 0, or from -1 for the last. The pointer must not be over the menu.
    */
    static void chooseFromMenu (const std::vector<int>& places);

    /** Closes the main window, gives the answers to any questions, and returns the exit status. */
    int quit (const juce::StringArray& answers = {});

    /** The same, but asks with a signal, as the system or the terminal does. */
    int terminate (int signal, const juce::StringArray& answers = {});

    /** Gives the answers, waits until the program has ended, as after a click on its close button, and returns the
        exit status.
    */
    int waitForExit (const juce::StringArray& answers = {});

    /** What the program has written to its standard output and error. */
    juce::String getLog() const { return folder["log"].loadFileAsString(); }

    int getPid() const { return process->getPid(); }

private:
    const bool isPlayer;
    TempFolder folder;
    juce::File instrumentFile;
    std::optional<Subprocess> process;
};

} // namespace orvanta::test
