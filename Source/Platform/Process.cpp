#include "Platform/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace orvanta::platform
{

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

void makeProgramPathAbsolute (const char* argv[])
{
    // The loader, which JUCE asks, reads this very array. getExecutableName() keeps the original.
    static const auto path = getExecutable().getFullPathName();
    argv[0] = path.toRawUTF8();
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

} // namespace orvanta::platform
