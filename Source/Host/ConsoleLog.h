#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** Csound's console, and the log. Any thread; adding text neither allocates nor touches a file. */
class ConsoleLog
{
public:
    /** How much of the console is kept. */
    static constexpr size_t capacity = 1 << 20;

    /** With useProcessLog, entries go to juce::Logger and a log file becomes the current logger. Without it, they go
        to the log file alone.
    */
    explicit ConsoleLog (bool useProcessLog);
    ~ConsoleLog();

    /** Opens "<name>_Log.txt" if a line of the instrument asks for it. Call it before the log is shared. */
    void openLogFileIfWanted (const juce::File& instrument, const juce::String& instrumentText);

    /** Adds to the console, and to the log if the instrument asked for that. */
    void print (std::string_view text);

    /** Adds an entry to the log alone. */
    void log (std::string_view entry);

    /** Writes the waiting log entries. Not for the audio thread. */
    void flushLog();

    /** The text after a position, which is moved to the end; at most its newest maxBytes, in whole characters. */
    juce::String read (juce::uint64& position, size_t maxBytes) const;

    /** Whether anything was printed since the last call. */
    bool takeHasPrinted() { return hasPrinted.exchange (false); }

private:
    const bool usesProcessLog;
    std::unique_ptr<juce::FileLogger> fileLogger;
    bool loggingEnabled = false;

    juce::CriticalSection lock;
    std::string ring, waitingEntries;
    juce::uint64 numPrinted = 0;
    std::atomic<bool> hasPrinted { false };

    juce::CriticalSection flushLock;
    std::string flushedEntries;
};

} // namespace orvanta
