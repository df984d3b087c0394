#include "Platform/Process.h"

#include <juce_events/juce_events.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace orvanta::platform
{

namespace
{

// Noted while the library loads: the name may be relative, and the working folder may change afterwards.
const juce::File loadedLibrary = []
{
    Dl_info info {};
    ::dladdr (reinterpret_cast<void*> (&getLoadedLibraryFile), &info);
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (info.dli_fname));
}();

} // namespace

juce::File getLoadedLibraryFile()
{
    return loadedLibrary;
}

juce::String getExecutableName()
{
    return juce::String::fromUTF8 (program_invocation_short_name).upToLastOccurrenceOf (".", false, false);
}

static juce::File getExecutable()
{
    return juce::File ("/proc/self/exe").getLinkedTarget();
}

juce::File getExecutableFolder()
{
    return getExecutable().getParentDirectory();
}

void prepareForBuiltInBrowser (int argc, const char* argv[])
{
    // JUCE looks for argv[0] in the working folder, where after a start through PATH or a change of folder there is
    // nothing, or a stranger's file. getExecutableName() keeps the original.
    static const auto path = getExecutable().getFullPathName();
    argv[0] = path.toRawUTF8();

    if (argc < 2 || std::string_view (argv[1]) != "--juce-gtkwebkitfork-child")
        return;

    // JUCE sends this signal to a browser that is slow to quit, and then waits for ever unless it exits normally.
    std::signal (SIGTERM, [] (int) { std::_Exit (EXIT_SUCCESS); });
    ::prctl (PR_SET_PDEATHSIG, SIGTERM);
}

juce::String getEnvironmentVariable (const juce::String& name)
{
    return juce::SystemStats::getEnvironmentVariable (name, {});
}

void setEnvironmentVariable (const juce::String& name, const juce::String& value)
{
    ::setenv (name.toRawUTF8(), value.toRawUTF8(), 1);
}

bool openInWebBrowser (const juce::File& page)
{
    return juce::ChildProcess().start (juce::StringArray { "xdg-open", page.getFullPathName() }, 0);
}

void ignoreBrokenPipes()
{
    std::signal (SIGPIPE, SIG_IGN);
}

void endProcessNow (const juce::String& lastWords, int status)
{
    std::cerr << lastWords << std::endl;
    std::_Exit (status);
}

ProcessDeadline::ProcessDeadline (int milliseconds, std::function<bool()> isHopeless, juce::String lastWords,
                                  int status)
    : watcher (
        [this, milliseconds, isHopeless = std::move (isHopeless), lastWords, status]
        {
            constexpr int pollMs = 50;
            const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

            while (! done.wait (pollMs))
                if (juce::Time::getMillisecondCounterHiRes() > end || isHopeless())
                    endProcessNow (lastWords, status);
        })
{
}

ProcessDeadline::~ProcessDeadline()
{
    done.signal();
    watcher.join();
}

namespace
{

/** The signal handler may only write to pipes: one that the message loop watches, and one for a thread that checks
    that the message loop takes the request up.
*/
int requestPipe[2] = { -1, -1 }, watchPipe[2] = { -1, -1 };
std::atomic<int> numTerminationRequests { 0 };
std::atomic<bool> hasTakenRequest { false };

} // namespace

void onTerminationRequest (std::function<void()> request, int milliseconds, const juce::String& lastWords)
{
    // The loop may call back when there is nothing to read, after a dialog's loop within a callback has read it.
    if (requestPipe[0] >= 0 || ::pipe2 (requestPipe, O_NONBLOCK) != 0 || ::pipe (watchPipe) != 0)
        return;

    // As the window manager's close button comes, so that a question that it asks runs as it does then.
    juce::LinuxEventLoop::registerFdCallback (requestPipe[0],
                                              [request = std::move (request)] (int fd)
                                              {
                                                  char byte = 0;

                                                  if (::read (fd, &byte, 1) == 1 && ! hasTakenRequest.exchange (true))
                                                      request();
                                              });

    std::thread (
        [milliseconds, lastWords]
        {
            char byte = 0;

            while (::read (watchPipe[0], &byte, 1) < 0 && errno == EINTR)
                continue;

            for (const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds; ! hasTakenRequest;)
                if (juce::Time::getMillisecondCounterHiRes() > end)
                    endProcessNow (lastWords, EXIT_SUCCESS);
                else
                    juce::Thread::sleep (10);
        })
        .detach();

    std::signal (SIGTERM,
                 [] (int)
                 {
                     if (numTerminationRequests++ > 0)
                         std::_Exit (128 + SIGTERM);

                     [[maybe_unused]] const auto toLoop = ::write (requestPipe[1], "t", 1);
                     [[maybe_unused]] const auto toWatch = ::write (watchPipe[1], "t", 1);
                 });
}

} // namespace orvanta::platform
