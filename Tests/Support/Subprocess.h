#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::test
{

/** A program that runs in the background and ends with this object, or with the test program if that crashes. */
class Subprocess
{
public:
    /** Standard output and error go to the log file, or nowhere. */
    explicit Subprocess (const juce::StringArray& command, const juce::File& log = {});
    ~Subprocess();

    int getPid() const { return pid; }

    /** The exit status (128 plus the signal that ended it), or nothing if it still runs after that time. */
    std::optional<int> waitForExit (int timeoutMs);

private:
    int pid = -1;
    std::optional<int> status;

    JUCE_DECLARE_NON_COPYABLE (Subprocess)
};

/** Runs a program to its end and returns all that it printed. Throws unless it exits with status 0. */
juce::String run (const juce::StringArray& command);

} // namespace orvanta::test
