#include "Support/Environment.h"

#include "Platform/Process.h"
#include "Settings/Settings.h"

#include <csignal>
#include <dlfcn.h>

#include <cstdlib>

namespace orvanta::test
{
namespace
{

/** The display's window manager, while there is one. */
std::atomic<int> windowManagerPid { -1 };

void waitFor (const char* what, const std::function<bool()>& condition)
{
    for (int tries = 0; ! condition(); ++tries)
    {
        if (tries == 6000)
            throw std::runtime_error (std::string (what) + " did not start");

        juce::Thread::sleep (5);
    }
}

} // namespace

Environment::Environment (bool withDisplay)
{
    platform::setEnvironmentVariable ("HOME", home.get().getFullPathName());

    for (const auto* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "WAYLAND_DISPLAY" })
        ::unsetenv (name);

    // With DISPLAY unset, JUCE would try :0, which may be the developer's own screen or another test's.
    platform::setEnvironmentVariable ("DISPLAY", "none");

    // Nor does a test get at the developer's sound card or JACK server.
    platform::setEnvironmentVariable ("ALSA_CONFIG_PATH", home.write (".asoundrc", {}).getFullPathName());
    platform::setEnvironmentVariable ("JACK_DEFAULT_SERVER", "none");
    platform::setEnvironmentVariable ("JACK_NO_START_SERVER", "1");

    // JUCE unloads these at exit, and the leak checker would then take their own tables for leaks.
    for (const auto* library :
         { "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXinerama.so.1", "libXrandr.so.2" })
        ::dlopen (library, RTLD_LAZY);

    if (withDisplay)
        startDisplay();

    messageThread.emplace();
    setUpSettings();
}

Environment::~Environment()
{
    windowManagerPid = -1;
    tearDownSettings();
}

void Environment::resetSettings()
{
    const auto file = appProperties->getUserSettings()->getFile();
    tearDownSettings();
    file.getParentDirectory().deleteRecursively();
    setUpSettings();
}

void Environment::startDisplay()
{
    // Asking about a window that has just gone is an error, on which Xlib would end the process. JUCE prevents that
    // only in an application.
    using ErrorHandler = int (*) (void*, void*);

    if (auto* setHandler = ::dlsym (::dlopen ("libX11.so.6", RTLD_LAZY), "XSetErrorHandler"))
        reinterpret_cast<ErrorHandler (*) (ErrorHandler)> (setHandler) ([] (void*, void*) { return 0; });

    // The server picks a free number and prints it when it is ready.
    const auto number = home[".display"];
    server.emplace (juce::StringArray { "sh", "-c",
                                        "exec Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>\"$0\"",
                                        number.getFullPathName() });
    waitFor ("Xvfb", [&] { return number.loadFileAsString().endsWithChar ('\n'); });
    platform::setEnvironmentVariable ("DISPLAY", ":" + number.loadFileAsString().trim());

    const auto ready = home[".openbox-ready"];
    windowManager.emplace (
        juce::StringArray { "openbox", "--sm-disable", "--startup", "touch " + ready.getFullPathName().quoted() });
    waitFor ("openbox", [&] { return ready.exists(); });
    windowManagerPid = windowManager->getPid();
}

SlowWindowManager::SlowWindowManager (std::chrono::milliseconds stopped)
{
    const int pid = windowManagerPid;

    // Never a number below 1, which would stop other processes than this one.
    if (pid <= 0)
        throw std::runtime_error ("There is no window manager to slow");

    thread = std::thread (
        [this, pid, stopped]
        {
            using namespace std::chrono_literals;

            while (! isDone)
            {
                ::kill (pid, SIGSTOP);
                std::this_thread::sleep_for (stopped);
                ::kill (pid, SIGCONT);
                std::this_thread::sleep_for (1ms);
            }
        });
}

SlowWindowManager::~SlowWindowManager()
{
    isDone = true;
    thread.join();
}

} // namespace orvanta::test
