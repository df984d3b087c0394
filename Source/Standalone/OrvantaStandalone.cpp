#include "Standalone/OrvantaStandalone.h"

#include "Platform/EventLoop.h"
#include "Platform/Process.h"
#include "Platform/WindowStacking.h"
#include "Settings/Settings.h"

namespace orvanta
{

void OrvantaStandalone::initialise (const juce::String& commandLine)
{
    using Mode = StandaloneFilterWindow::Mode;
    constexpr auto productName = "Orvanta";

    setUpSettings();
    sidewaysWheel = std::make_unique<platform::SidewaysWheel>();
    platform::followWindowManager();
    platform::handleEveryQueuedEvent();

    const auto mode = platform::getExecutableName() == productName ? Mode::studio : Mode::player;
    mainWindow = std::make_unique<StandaloneFilterWindow> (productName, juce::Colours::black, commandLine, mode);
    mainWindow->setVisible (true);

    juce::Thread::setCurrentThreadName (getApplicationName());

    constexpr int patienceMs = 5000;
    platform::onTerminationRequest ([this] { systemRequestedQuit(); }, patienceMs,
                                    "The program did not respond, so it ends without saving.");
}

void OrvantaStandalone::systemRequestedQuit()
{
    if (mainWindow != nullptr)
        mainWindow->quitAsked (true);
    else
        quit();
}

void OrvantaStandalone::shutdown()
{
    mainWindow.reset();
    sidewaysWheel.reset();
    tearDownSettings();
}

} // namespace orvanta
