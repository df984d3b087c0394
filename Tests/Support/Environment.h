#pragma once

#include "Support/Folders.h"
#include "Support/Subprocess.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace orvanta::test
{

/** What a test or benchmark program runs in: a HOME of its own, JUCE's message thread, and either no display or a
    private X server (1600 x 1200) with a window manager. Child processes inherit both.
*/
class Environment
{
public:
    explicit Environment (bool withDisplay);

    /** Replaces the settings by those of a first start. Done before each test. */
    void resetSettings();

    ~Environment();

private:
    void startDisplay();

    TempFolder home;
    std::optional<Subprocess> server, windowManager;
    std::optional<juce::ScopedJuceInitialiser_GUI> messageThread;
};

/** While it lives, the window manager of the test's display runs in spells of 1 ms in every 6, as on a machine where
    it waits its turn behind busy programs: it is slow to take a new window on, and the program goes on meanwhile.
    Longer stops hold it up as a crowded machine does at its worst.
*/
class SlowWindowManager
{
public:
    explicit SlowWindowManager (std::chrono::milliseconds stopped = std::chrono::milliseconds (5));
    ~SlowWindowManager();

private:
    std::atomic<bool> isDone { false };
    std::thread thread;
};

} // namespace orvanta::test
