#include "Host/ConsoleLog.h"

#include "Host/Utf8.h"
#include "Language/OrvantaGUIClass.h"
#include "Platform/Files.h"

namespace orvanta
{
namespace
{

constexpr juce::int64 maxInitialLogSize = 128 * 1024;

std::string_view trim (std::string_view text)
{
    constexpr auto whiteSpace = " \t\r\n";
    text.remove_prefix (std::min (text.find_first_not_of (whiteSpace), text.size()));
    return text.substr (0, text.find_last_not_of (whiteSpace) + 1);
}

/** Keeps the end of a log that has grown too long, from a line end on, as JUCE's logger would, but through the writer
    that keeps a link and the file's permissions. A log that stays long is no reason not to log.
*/
void trimLog (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (file.getSize() <= maxInitialLogSize || platform::readFile (file, bytes).failed())
        return;

    const std::string_view text (static_cast<const char*> (bytes.getData()), bytes.getSize());
    const auto end = text.substr (text.size() - (size_t) maxInitialLogSize);

    if (const auto lineEnd = end.find_first_of ("\r\n"); lineEnd != std::string_view::npos)
        juce::ignoreUnused (platform::writeFile (file, end.data() + lineEnd, end.size() - lineEnd));
}

} // namespace

ConsoleLog::ConsoleLog (bool useProcessLog) : usesProcessLog (useProcessLog)
{
    ring.reserve (capacity);

    // Only a flood beyond this between two flushes makes them grow, which is better than a gap in the log.
    waitingEntries.reserve (capacity);
    flushedEntries.reserve (capacity);
}

ConsoleLog::~ConsoleLog()
{
    flushLog();

    if (fileLogger != nullptr && juce::Logger::getCurrentLogger() == fileLogger.get())
        juce::Logger::setCurrentLogger (nullptr);
}

void ConsoleLog::openLogFileIfWanted (const juce::File& instrument, const juce::String& instrumentText)
{
    for (const auto& line : juce::StringArray::fromLines (instrumentText))
    {
        if (! line.contains ("logger("))
            continue;

        loggingEnabled = OrvantaGUIClass (line).getNumProp (OrvantaIDs::logger) != 0;

        if (loggingEnabled && fileLogger == nullptr)
        {
            const auto file = instrument.getSiblingFile (instrument.getFileNameWithoutExtension() + "_Log.txt");
            trimLog (file);
            fileLogger = std::make_unique<juce::FileLogger> (file, "Orvanta Log..", -1);

            if (usesProcessLog)
                juce::Logger::setCurrentLogger (fileLogger.get());
        }
    }
}

void ConsoleLog::print (std::string_view text)
{
    const juce::ScopedLock sl (lock);

    if (loggingEnabled)
        log (trim (text));

    while (! text.empty())
    {
        const auto offset = (size_t) (numPrinted % capacity);
        const auto piece = text.substr (0, capacity - offset);

        ring.replace (offset, piece.size(), piece);
        numPrinted += piece.size();
        text.remove_prefix (piece.size());
    }

    hasPrinted = true;
}

void ConsoleLog::log (std::string_view entry)
{
    if (! usesProcessLog && fileLogger == nullptr)
        return;

    const juce::ScopedLock sl (lock);
    waitingEntries.append (entry).push_back ('\n');
}

void ConsoleLog::flushLog()
{
    const juce::ScopedLock flushing (flushLock);

    {
        const juce::ScopedLock sl (lock);
        flushedEntries.swap (waitingEntries);
    }

    if (flushedEntries.empty())
        return;

    flushedEntries.pop_back(); // The logger ends the last line.
    const auto entries = decodeLeniently (flushedEntries);
    flushedEntries.clear();

    if (fileLogger != nullptr)
        fileLogger->logMessage (entries);
    else
        juce::Logger::writeToLog (entries);
}

juce::String ConsoleLog::read (juce::uint64& position, size_t maxBytes) const
{
    std::string bytes;

    {
        const juce::ScopedLock sl (lock);

        // A position beyond the end was taken from another instrument's console.
        const auto numUnread = position <= numPrinted ? numPrinted - position : numPrinted;
        const auto count = (size_t) std::min<juce::uint64> ({ numUnread, maxBytes, capacity });

        bytes.assign (ring, (size_t) ((numPrinted - count) % capacity), count);
        bytes.append (ring, 0, count - bytes.size());
        position = numPrinted;
    }

    return decodeLeniently ({ std::ranges::find_if_not (bytes, isContinuationByte), bytes.end() });
}

} // namespace orvanta
