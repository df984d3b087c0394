#pragma once

#include "Platform/SidewaysWheel.h"
#include "Standalone/StandaloneFilterWindow.h"

namespace orvanta
{

/** The application: the settings, and one main window. Started under any name but "Orvanta", it is a player. */
class OrvantaStandalone : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "orvanta"; }
    const juce::String getApplicationVersion() override { return "0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;

    /** As the close button, but keeping the instrument's state. SIGTERM, SIGINT and SIGHUP ask this too. */
    void systemRequestedQuit() override;

private:
    std::unique_ptr<platform::SidewaysWheel> sidewaysWheel;
    std::unique_ptr<StandaloneFilterWindow> mainWindow;
};

} // namespace orvanta
