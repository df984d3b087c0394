/*
 * Runs the built program as a child process and works it as a user would, with keys and clicks
 * sent to windows found by their titles. Menu choices pass through two steps: a path of item texts
 * becomes positions in the program's own option list, and the positions become arrow keys.
 * Settings are shared through their file, so they are written before the program starts and read
 * again once it has exited. Waits that run out surface as exceptions, with the program's log added
 * or printed.
 */
#include "EndToEnd/Driver/Application.h"

#include "Settings/Settings.h"
#include "Standalone/StandaloneFilterWindow.h"

#include <gtest/gtest.h>

#include <csignal>

namespace orvanta::test
{
namespace
{

using Options = std::vector<StandaloneFilterWindow::Option>;

/** The places for chooseFromMenu(). The program may have other recent files and examples than this process, and an
    empty sub-menu cannot be picked, so the top menu's items below those two are counted from the bottom.
*/
std::vector<int> findPlaces (Options options, const juce::StringArray& path)
{
    constexpr int lastCountedFromTop = 1;
    // Places from 0 count down from the top, and negative ones count up from the bottom with -1 as
    // the last item. In a top menu of 10 items, index 7 becomes -3, while index 1 stays 1.
    std::vector<int> places;

    for (const auto& text : path)
    {
        // Entries without text are dropped before counting, as the arrow keys do not stop at them.
        std::erase_if (options, [] (const auto& option) { return option.text.isEmpty(); });
        const auto found = std::ranges::find (options, text, &Options::value_type::text);

        if (found == options.end())
            throw std::runtime_error ("The Options menu has no item " + text.toStdString());

        const auto place = (int) (found - options.begin());
        places.push_back (places.empty() && place > lastCountedFromTop ? place - (int) options.size() : place);
        // The sub-menu is copied first because it lives inside an element of the very list that is
        // being replaced.
        options = Options (found->subMenu);
    }

    return places;
}

} // namespace

Application::Application() : Application ({ getProgram().getFullPathName() }, "Orvanta", false) {}

Application::Application (const juce::File& instrument, const juce::String& caption)
    : Application ({ getProgram ("OrvantaPlayer").getFullPathName(), instrument.getFullPathName() }, caption, true)
{
}

Application::Application (const juce::StringArray& command, const juce::String& title, bool startsAsPlayer)
    : window (title),
      isPlayer (startsAsPlayer)
{
    // The program reads its settings as it starts, so changes still held in this process must be
    // on disk by then.
    appProperties->saveIfNeeded();
    process.emplace (command, folder["log"]);

    try
    {
        window.waitUntilOpen();
    }
    catch (const std::runtime_error& error)
    {
        // The destructor does not run for an object whose constructor throws, so the log has to
        // travel with the error.
        throw std::runtime_error (error.what() + ("\n" + getLog()).toStdString());
    }
}

Application::~Application()
{
    if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure())
        std::cerr << "The program's log ends:\n" << getLog().getLastCharacters (2000) << std::endl;
}

juce::File Application::getProgram (const juce::String& name)
{
    return getBuildFolder().getChildFile ("bin").getChildFile (name);
}

juce::Point<int> Application::onPanel (juce::Point<int> point)
{
    // Panel coordinates start below the title bar and inside the border: (10, 10) on the panel is
    // (11, 37) in the window.
    constexpr int border = 1, titleBarHeight = 26;
    return point.translated (border, border + titleBarHeight);
}

void Application::chooseOption (const juce::StringArray& path)
{
    using Mode = StandaloneFilterWindow::Mode;
    constexpr juce::Point optionsButton (38, 12);

    const auto places = findPlaces (StandaloneFilterWindow::getOptions (isPlayer ? Mode::player : Mode::studio), path);
    window.click (optionsButton);
    chooseFromMenu (places);
}

void Application::open (const juce::File& instrument, const juce::String& caption)
{
    window.press ("ctrl+o");
    chooseFile ("Open a Orvanta .csd file...", instrument);

    instrumentFile = instrument;
    // The window is looked up by title, and loading the instrument changes that title, so the new
    // one is set only after the last key for the old one.
    window.title = caption;
    window.waitUntilOpen();
}

// The editor's window is found by the name of the file that open() stored, so open() comes first.
Window Application::openSourceEditor()
{
    chooseOption ({ "View Source Editor" });
    return Window (instrumentFile.getFileName()).waitUntilActive();
}

void Application::waitForConsoleText (const juce::String& text)
{
    const Window console ("Csound output console");

    if (! console.isOpen())
        chooseOption ({ "View Csound output" });

    waitFor (text.quoted() + " in the console", [&] { return console.copyText().contains (text); });
}

void Application::answer (const juce::String& button, const juce::String& title)
{
    // The first button has the focus when the box opens, and each Tab moves one further: "No" is
    // sent as "Tab Return". Any name other than "No" and "Cancel" takes the first button.
    const auto numTabs = button == "Cancel" ? 2 : button == "No" ? 1 : 0;

    const Window box (title);
    box.waitUntilActive().pressToClose (juce::String::repeatedString ("Tab ", numTabs) + "Return");
}

void Application::chooseFile (const juce::String& title, const juce::File& file)
{
    // The keys go to the name field at once, and Return there takes the file.
    const Window dialog (title);
    dialog.waitUntilActive().type (file.getFullPathName()).pressToClose ("Return");
}

void Application::chooseFromMenu (const std::vector<int>& places)
{
    const Window menu ("menu");
    juce::StringArray keys;

    for (const auto place : places)
    {
        // A sub-menu opens with its first item selected, and the top menu with none.
        const bool isTop = keys.isEmpty();
        // With nothing selected, the first Down reaches item 0, so the top menu needs one more. {
        // 0, 1 } gives "Down Right Down Return", and { -3 } gives "Up Up Up Return".
        const auto steps = place < 0 ? juce::String::repeatedString ("Up ", -place)
                                     : juce::String::repeatedString ("Down ", place + (isTop ? 1 : 0));
        keys.add ((isTop ? "" : "Right ") + steps);
    }

    // A menu never takes the keyboard: the window that opened it passes the keys on.
    menu.waitUntilOpen();
    xdotool ("key " + keys.joinIntoString ({}) + "Return");
    menu.waitUntilClosed();
}

int Application::quit (const juce::StringArray& answers)
{
    window.close();
    return waitForExit (answers);
}

int Application::terminate (int signal, const juce::StringArray& answers)
{
    ::kill (getPid(), signal);
    return waitForExit (answers);
}

int Application::waitForExit (const juce::StringArray& answers)
{
    // The boxes are answered in the order given, each awaited before its keys are sent.
    for (const auto& button : answers)
        answer (button);

    const auto status = process->waitForExit (patienceMs);

    // This asks whether there is a status at all; an exit code of 0 passes.
    if (! status)
        throw std::runtime_error ("The program did not quit");

    // The program may have changed the settings file while it ran, and this process would
    // otherwise go on with its old values.
    appProperties->getUserSettings()->reload();
    return *status;
}

} // namespace orvanta::test
