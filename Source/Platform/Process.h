#pragma once

#include <juce_core/juce_core.h>

#include <thread>

/** The running program: its name, its folder and its environment. */
namespace orvanta::platform
{

/** The extension of a shared library, with its dot. */
inline constexpr const char* libraryExtension = ".so";

/** The file name under which the loader looks for Csound. */
inline constexpr const char* csoundLibraryName = "libcsound64.so.6.0";

/** The name that the program was started by, without folder or extension. A link's own name counts. */
juce::String getExecutableName();

/** The folder that really holds the executable, however it was started. */
juce::File getExecutableFolder();

/** Call it first in main(). JUCE's web browser is this same program, started again as a child process. */
void prepareForBuiltInBrowser (int argc, const char* argv[]);

/** The shared library that holds this code, by the name under which it was loaded. */
juce::File getLoadedLibraryFile();

/** An environment variable's value; empty if it is not set. */
juce::String getEnvironmentVariable (const juce::String& name);

/** Sets a variable for the whole process. Not safe while another thread reads the environment. */
void setEnvironmentVariable (const juce::String& name, const juce::String& value);

/** Shows a local page in the user's web browser. No shell sees the name, and the file is never run. If no browser
    could be started, onFailure is given a text that says so, and why, on the message thread. Message thread only.
*/
void openInWebBrowser (const juce::File& page, std::function<void (const juce::String& failure)> onFailure);

/** Runs the command with the shell and waits for it, as the C library's system() does, but without ignoring SIGINT
    and SIGQUIT in the whole program for as long as the command runs. Any thread.
*/
int runShellCommand (const char* command);

/** Makes a write to a closed pipe or socket fail, for the whole process, instead of ending it. */
void ignoreBrokenPipes();

/** Ends the process at once with that status, as _exit() does, after writing the text to the standard error. */
[[noreturn]] void endProcessNow (const juce::String& lastWords, int status);

/** Ends the process with endProcessNow() unless it is destroyed within the time, or as soon as it is found hopeless:
    for a step that may wait for ever on a thread that will never let go. The test runs on a thread of its own, several
    times a second. Any thread.
*/
class ProcessDeadline
{
public:
    ProcessDeadline (int milliseconds, std::function<bool()> isHopeless, juce::String lastWords, int status);
    ~ProcessDeadline();

private:
    juce::WaitableEvent done;
    std::thread watcher;

    JUCE_DECLARE_NON_COPYABLE (ProcessDeadline)
};

/** Has the message thread call the function when the process is asked to end: by SIGTERM, SIGINT (Ctrl+C in its
    terminal) or SIGHUP (its terminal closed). A second request ends the process at once and says so on the standard
    error, as does the first one, with the last words, if the message thread has not taken it up after that time.
    A signal that the program was started ignoring (as nohup starts it) stays ignored, and SIGQUIT (Ctrl+\ there)
    still ends it at once with a core dump. Once only.
*/
void onTerminationRequest (std::function<void()> request, int milliseconds, const juce::String& lastWords);

} // namespace orvanta::platform
