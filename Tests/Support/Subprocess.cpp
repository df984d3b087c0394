/*
 * Starts programs by fork and exec, and ends them with their object. waitForExit() collects the
 * exit status once and keeps it in `status`, which tells the destructor whether there is still a
 * process to signal. run() puts the two together, with a log in a temporary folder.
 */
#include "Support/Subprocess.h"

#include "Support/Folders.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace orvanta::test
{

Subprocess::Subprocess (const juce::StringArray& command, const juce::File& log)
{
    std::vector<char*> arguments;

    for (const auto& word : command)
        arguments.push_back (const_cast<char*> (word.toRawUTF8()));

    arguments.push_back (nullptr);
    const auto logPath = log == juce::File() ? "/dev/null" : log.getFullPathName().toStdString();

    pid = ::fork();

    if (pid < 0)
        throw std::runtime_error ("Could not start " + command[0].toStdString());

    if (pid == 0)
    {
        ::prctl (PR_SET_PDEATHSIG, SIGTERM);

        // As from a terminal, however the tests were started: with no signal blocked, and none ignored that ends it.
        sigset_t none;
        sigemptyset (&none);
        ::sigprocmask (SIG_SETMASK, &none, nullptr);

        for (const auto number : { SIGTERM, SIGINT, SIGHUP, SIGQUIT })
            std::signal (number, SIG_DFL);

        const auto output = ::open (logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2 (output, STDOUT_FILENO);
        ::dup2 (output, STDERR_FILENO);
        ::execvp (arguments[0], arguments.data());
        ::_exit (127);
    }
}

Subprocess::~Subprocess()
{
    // SIGTERM gives the program up to 3 seconds to end by itself before SIGKILL. Once the status
    // is collected no signal is sent, as the pid may by then belong to another process.
    for (const auto signal : { SIGTERM, SIGKILL })
    {
        if (! status)
            ::kill (pid, signal);

        waitForExit (3000);
    }
}

std::optional<int> Subprocess::waitForExit (int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! status)
    {
        // A program ended by SIGKILL, signal 9, gives 137. The process is asked before the clock,
        // so a timeout of 0 still checks once.
        if (int result = 0; ::waitpid (pid, &result, WNOHANG) == pid)
            status = WIFEXITED (result) ? WEXITSTATUS (result) : 128 + WTERMSIG (result);
        else if (juce::Time::getMillisecondCounterHiRes() >= deadline)
            break;
        else
            juce::Thread::sleep (2);
    }

    return status;
}

juce::String run (const juce::StringArray& command)
{
    const TempFolder folder;
    // The Subprocess is a temporary: a program still running after 120 seconds is ended by this
    // line, before its log is read. Its status is then empty, which also differs from 0.
    const auto status = Subprocess (command, folder["log"]).waitForExit (120000);
    auto output = folder["log"].loadFileAsString();

    if (status != 0)
        throw std::runtime_error ((command.joinIntoString (" ") + " failed:\n" + output).toStdString());

    return output;
}

} // namespace orvanta::test
