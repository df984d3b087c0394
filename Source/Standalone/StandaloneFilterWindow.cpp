// The main window's life, its timer, and the windows that it owns.

#include "Standalone/StandaloneFilterWindow.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Platform/WindowStacking.h"

namespace orvanta
{
namespace
{

constexpr int tickMilliseconds = 100, danceTickMilliseconds = 20;

/** The file on the command line, or else the one named like the program, which need not exist. */
juce::File findFileToPlay (const juce::String& commandLine)
{
    const auto named = juce::File::getCurrentWorkingDirectory().getChildFile (commandLine.removeCharacters ("\""));

    return named.existsAsFile() ? named
                                : platform::getExecutableFolder().getChildFile (platform::getExecutableName() + ".csd");
}

} // namespace

StandaloneFilterWindow::StandaloneFilterWindow (const juce::String& title, juce::Colour background,
                                                const juce::String& commandLine, Mode modeToRunIn)
    : DocumentWindow (title, background, allButtons),
      mode (modeToRunIn)
{
    setLookAndFeel (&mainLookAndFeel);
    setTitleBarHeight (26);
    setResizable (true, true);
    setAlwaysOnTop (isOn (SettingKeys::setAlwaysOnTop));

    // The keys belong to the panel, which gets the focus whenever nothing else in the window asks for it.
    setWantsKeyboardFocus (false);
    optionsButton.setWantsKeyboardFocus (false);

    optionsButton.setTriggeredOnMouseDown (true);
    optionsButton.onClick = [this] { showOptionsMenu(); };
    Component::addAndMakeVisible (optionsButton);

    codeWindow.setLookAndFeel (&mainLookAndFeel);
    codeWindow.addActionListener (this);

    if (mode == Mode::player)
        startPlayer (commandLine);
    else
        examples.search(); // so that the first menu shows them, however large the folder

    examples.onFound = [this] { showFoundExamples(); };

    if (processor == nullptr)
    {
        createFilter();
        restoreFilterState();
        showPanel();
        startAudio();
    }

    restorePosition();
    tick.start (tickMilliseconds);

    if (const auto problems = takeSettingsProblems(); problems.isNotEmpty())
        tellSettingsProblem (problems);

    setSettingsProblemHandler ([this] (const juce::String& problem) { tellSettingsProblem (problem); });
}

StandaloneFilterWindow::~StandaloneFilterWindow()
{
    // The program is ending: a message could no longer be shown, and the log has it.
    setSettingsProblemHandler ({});
    tick.stop();

    storeSettings();
    deleteFilter (keepsFilterState);
    setLookAndFeel (nullptr);
}

void StandaloneFilterWindow::storeSettings()
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::windowX, getX());
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::windowY, getY());
    devices.storeSetup();
}

void StandaloneFilterWindow::tellSettingsProblem (const juce::String& problem)
{
    if (isQuitting)
        OrvantaUtils::showMessage (problem, &mainLookAndFeel);
    else
        OrvantaUtils::showMessageLater (problem, &mainLookAndFeel);
}

bool StandaloneFilterWindow::isOn (const char* settingKey)
{
    return OrvantaUtils::getPreference (appProperties.get(), settingKey) != 0;
}

void StandaloneFilterWindow::restorePosition()
{
    constexpr int centred = -100, farthest = 1 << 15;

    const auto read = [] (const char* key)
    { return juce::jlimit (-farthest, +farthest, OrvantaUtils::getPreference (appProperties.get(), key)); };

    const juce::Point position (read (SettingKeys::windowX), read (SettingKeys::windowY));

    if (position.x == centred || position.y == centred)
        return centreWithSize (getWidth(), getHeight());

    // Whole, on the screen that it was nearest to, so that its title bar can be reached.
    const auto wanted = getBounds().withPosition (position);
    const auto screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (wanted);
    setBounds (screen != nullptr ? platform::bringOnto (wanted, screen->userArea) : wanted);
}

void StandaloneFilterWindow::startPlayer (const juce::String& commandLine)
{
    const auto file = findFileToPlay (commandLine);

    if (! file.existsAsFile())
    {
        setAlwaysOnTop (false);
        fileSelector = std::make_unique<StandaloneFileDialogue> (
            platform::listFolder (file.getParentDirectory(), "*.csd"), mainLookAndFeel);
        fileSelector->addActionListener (this);
        return fileSelector->setVisible (true);
    }

    // Not through openFile(), whose modal loop a constructor must not run.
    platform::DecodedText read;

    if (const auto result = platform::readTextFile (file, read); result.failed())
        return OrvantaUtils::showMessageLater (result.getErrorMessage(), &mainLookAndFeel);

    codeWindow.codeEditor.loadInstrument (file, read.text, read.format);
    play (file, true);
}

void StandaloneFilterWindow::resized()
{
    DocumentWindow::resized();
    optionsButton.setBounds (8, 6, 60, getTitleBarHeight() - 8);

    // However small the form, the title bar keeps Options, the caption and the buttons apart and within reach.
    if (const auto least = getSmallestSize(); getWidth() < least.x || getHeight() < least.y)
        setSize (std::max (getWidth(), least.x), std::max (getHeight(), least.y));
}

juce::Point<int> StandaloneFilterWindow::getSmallestSize()
{
    constexpr int captionRoom = 80, gap = 8;
    auto buttonsSpan = 0;

    for (const auto* button : { getMinimiseButton(), getMaximiseButton(), getCloseButton() })
        if (button != nullptr)
            buttonsSpan = std::max (buttonsSpan, getWidth() - button->getX());

    // The caption stands in the middle, so each side takes the room of the wider end.
    const auto side = std::max (optionsButton.getRight(), buttonsSpan) + gap;
    const auto border = getContentComponentBorder();
    return { 2 * side + captionRoom, border.getTopAndBottom() + 1 };
}

bool StandaloneFilterWindow::keyPressed (const juce::KeyPress& key)
{
    juce::Logger::writeToLog ("MainForm:" + key.getTextDescription());
    return false;
}

bool StandaloneFilterWindow::hasKeyboard() const
{
    // The window manager's word: JUCE learns of a change only later.
    return getPeer() != nullptr && getPeer()->isFocused();
}

void StandaloneFilterWindow::focusPanel()
{
    if (auto* panel = getContentComponent(); panel != nullptr && isShowing())
        panel->grabKeyboardFocus();
}

//==============================================================================
void StandaloneFilterWindow::openTextEditor()
{
    // First, so that the editor ends up with the keyboard.
    if (isOn (SettingKeys::showConsoleWithEditor) && outputConsole == nullptr)
        showConsole();

    codeWindow.showFullScreen();

    isSourceEditorShown = true;
    updateConsoles();
}

void StandaloneFilterWindow::showConsole()
{
    if (outputConsole == nullptr)
        outputConsole = std::make_unique<CsoundMessageConsole> (getScreenBounds(), mainLookAndFeel);

    outputConsole->setVisible (true);
    outputConsole->setMinimised (false);
    outputConsole->toFront (true);
    updateConsoles();
}

void StandaloneFilterWindow::setDancing (bool shouldDance)
{
    isDancing = shouldDance;
    tick.start (isDancing ? danceTickMilliseconds : tickMilliseconds);
}

//==============================================================================
void StandaloneFilterWindow::timerCallback()
{
    if (isDancing)
        dance();

    lendEditorToProcessor();
    updateConsoles();

    // A player shows no console, which tells the others.
    const bool hasStopped = processor != nullptr && processor->hasStoppedResponding();

    if (mode == Mode::player && hasStopped && ! hasToldOfStopping)
        check (juce::Result::fail ("Csound stopped responding, so there is no sound. Closing the program ends it."));

    hasToldOfStopping = hasStopped;

    if (isOn (SettingKeys::externalEditor))
        followExternalEditor();
}

void StandaloneFilterWindow::dance()
{
    // A menu is dismissed when its window moves, and a moving button is hard to hit.
    if (juce::Component::getNumCurrentlyModalComponents() > 0
        || optionsButton.getScreenBounds().contains (juce::Desktop::getMousePosition()))
        return;

    const auto step = 10 * (float) std::sin (2 * danceCounter * 3.14 * 5 / 100);
    ++danceCounter;
    const juce::Point next ((int) ((float) getScreenX() + step), (int) ((float) getScreenY() + step));

    // The steps do not add up to nothing, so the window walks: its title bar, with Options, stays on the screen.
    const auto titleBar = getScreenBounds().withPosition (next).withHeight (getTitleBarHeight());

    if (const auto* screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (titleBar))
        return setTopLeftPosition (platform::bringOnto (titleBar, screen->userArea).getPosition());

    setTopLeftPosition (next);
}

/** Laying text out is costly, so a hidden console is left to catch up when it is shown. */
void StandaloneFilterWindow::updateConsoles()
{
    const auto catchUp = [this] (ConsoleText& console, juce::uint64& position)
    {
        const bool isNewProcessor = position == 0;
        const auto output = processor->readCsoundOutput (position, ConsoleText::capacityInBytes);
        isNewProcessor ? console.setOutput (output) : console.appendOutput (output);
    };

    if (outputConsole != nullptr && outputConsole->isVisible())
        catchUp (outputConsole->text, messageConsolePosition);

    if (codeWindow.isVisible())
    {
        catchUp (codeWindow.outputConsole.textEditor, editorConsolePosition);
        codeWindow.debuggerConsole.setDebugText (processor->getDebugText());
    }
}

} // namespace orvanta
