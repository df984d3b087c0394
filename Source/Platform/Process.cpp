#include "Platform/Process.h"

#include <juce_events/juce_events.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

// This header of the C library's version 2.36 does not declare its functions for C++.
extern "C"
{
#include <sys/pidfd.h>
}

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

namespace
{

/** Every child of the program starts here: with no signal blocked or ignored that the program blocks or ignores for
    itself, and with none of the program's files open but the standard three. Gives its id, or -1 with errno set.
*/
pid_t startChild (const char* file, const char* const* arguments, bool isQuiet)
{
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    ::posix_spawnattr_init (&attributes);
    ::posix_spawn_file_actions_init (&actions);

    sigset_t none, brokenPipe;
    sigemptyset (&none);
    sigemptyset (&brokenPipe);
    sigaddset (&brokenPipe, SIGPIPE);
    ::posix_spawnattr_setsigmask (&attributes, &none);
    ::posix_spawnattr_setsigdefault (&attributes, &brokenPipe);
    ::posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    if (isQuiet)
        for (const auto output : { STDOUT_FILENO, STDERR_FILENO })
            ::posix_spawn_file_actions_addopen (&actions, output, "/dev/null", O_WRONLY, 0);

    ::posix_spawn_file_actions_addclosefrom_np (&actions, STDERR_FILENO + 1);

    pid_t child = -1;
    const auto error =
        ::posix_spawnp (&child, file, &actions, &attributes, const_cast<char* const*> (arguments), environ);
    ::posix_spawn_file_actions_destroy (&actions);
    ::posix_spawnattr_destroy (&attributes);
    errno = error;
    return error == 0 ? child : -1;
}

/** Reaps the child from the message loop once it has ended, and gives its wait status. */
void whenChildEnds (pid_t child, std::function<void (int status)> then)
{
    const auto ended = ::pidfd_open (child, 0);

    if (ended < 0)
        return;

    juce::LinuxEventLoop::registerFdCallback (ended,
                                              [child, then = std::move (then)] (int file)
                                              {
                                                  // The loop may call back before the child has ended.
                                                  int status = 0;

                                                  if (::waitpid (child, &status, WNOHANG) == 0)
                                                      return;

                                                  const auto call = then;
                                                  juce::LinuxEventLoop::unregisterFdCallback (file);
                                                  ::close (file);
                                                  call (status);
                                              });
}

} // namespace

void openInWebBrowser (const juce::File& page, std::function<void (const juce::String& failure)> onFailure)
{
    constexpr auto opener = "xdg-open";
    const auto& path = page.getFullPathName();
    const auto failure = "No web browser could be started to show " + path + ": ";
    const char* const arguments[] = { opener, path.toRawUTF8(), nullptr };

    if (const auto child = startChild (opener, arguments, true); child < 0)
        onFailure (failure + opener + " could not be run (" + juce::String (std::strerror (errno)) + ")");
    else
        whenChildEnds (child,
                       [failure, onFailure = std::move (onFailure)] (int status)
                       {
                           if (status != 0)
                               onFailure (failure + opener
                                          + (WIFEXITED (status)
                                                 ? " ended with status " + juce::String (WEXITSTATUS (status))
                                                 : " was ended by signal " + juce::String (WTERMSIG (status))));
                       });
}

int runShellCommand (const char* command)
{
    // As the C library does: without a command, whether there is a shell.
    if (command == nullptr)
        return runShellCommand ("exit 0") == 0 ? 1 : 0;

    const char* const arguments[] = { "sh", "-c", command, nullptr };
    const auto child = startChild ("/bin/sh", arguments, false);
    constexpr int noShell = 127 << 8;

    if (child < 0)
        return noShell;

    int status = 0;

    while (::waitpid (child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;

    return status;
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
        [this, milliseconds, isHopeless = std::move (isHopeless), lastWords = std::move (lastWords), status]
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

/** The signals by which a user or the system asks a program to end. SIGQUIT keeps its own way: it ends a program that
    no longer answers at once, and leaves a core dump to look at.
*/
constexpr int terminationSignals[] = { SIGTERM, SIGINT, SIGHUP };

/** Noted as the program loads, before JUCE takes SIGINT for itself. */
const auto signalsIgnoredAtStart = []
{
    sigset_t ignored;
    sigemptyset (&ignored);

    for (const auto number : terminationSignals)
        if (struct sigaction action {}; ::sigaction (number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            sigaddset (&ignored, number);

    return ignored;
}();

void askToEnd (int number)
{
    // Only write() may be called here. Unsaved text and settings are lost, and the user reads why.
    if (numTerminationRequests++ > 0)
    {
        constexpr std::string_view lastWords = "Asked again to end, the program ends at once without saving.\n";
        [[maybe_unused]] const auto told = ::write (STDERR_FILENO, lastWords.data(), lastWords.size());
        std::_Exit (128 + number);
    }

    [[maybe_unused]] const auto toLoop = ::write (requestPipe[1], "t", 1);
    [[maybe_unused]] const auto toWatch = ::write (watchPipe[1], "t", 1);
}

} // namespace

void onTerminationRequest (std::function<void()> request, int milliseconds, const juce::String& lastWords)
{
    // The loop may call back when there is nothing to read, after a dialog's loop within a callback has read it.
    if (requestPipe[0] >= 0 || ::pipe2 (requestPipe, O_NONBLOCK | O_CLOEXEC) != 0
        || ::pipe2 (watchPipe, O_CLOEXEC) != 0)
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

    struct sigaction action
    {
    };
    action.sa_handler = askToEnd;
    action.sa_flags = SA_RESTART;
    sigemptyset (&action.sa_mask);

    // A program started as nohup starts it, or as a job in the background, was told to ignore them, though JUCE has
    // taken SIGINT for itself since.
    for (const auto number : terminationSignals)
        if (sigismember (&signalsIgnoredAtStart, number) == 1)
            std::signal (number, SIG_IGN);
        else
            ::sigaction (number, &action, nullptr);
}

} // namespace orvanta::platform
