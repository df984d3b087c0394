// What the processor offers of its running Csound: channels, the console, tables, recording and the debugger.

#include "Host/OrvantaPluginAudioProcessor.h"

#include "Host/Performance.h"
#include "Host/Recorder.h"
#include "Host/TableGenerator.h"
#include "Host/Utf8.h"
#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

constexpr auto recordingFileName = "OrvantaTemp.wav";

/** How much of a table is read in one go. Converting it takes a small part of a k-cycle. */
constexpr size_t tablePieceLength = 16384;

/** A table that changes while it is read is read again, this many times at most. */
constexpr int tableReadAttempts = 8;

/** Hands each piece of a table, and where it starts, to a function between two k-cycles, until the function says no.
    False if there is no such table, or it changed its length.
*/
template <typename Function>
bool forEachPiece (const Performance& performance, int tableNumber, size_t length, Function&& function)
{
    for (size_t start = 0; start < length; start += tablePieceLength)
    {
        const bool goesOn = performance.withEngine (
            [&] (CsoundEngine& engine)
            {
                const auto table = engine.findTable (tableNumber);
                return table && table->size() == length
                       && function (table->subspan (start, std::min (tablePieceLength, length - start)), start);
            });

        if (! goesOn)
            return false;
    }

    return true;
}

/** Reads a table in pieces, so that the audio never waits long for a large one, and compares it once more: a copy
    holds one moment of the table, unless Csound changes it all the time. It is always one whole reading: the last
    whole one, or nothing if there is no table or it changed its length during every reading.
*/
template <typename Number>
std::optional<juce::Array<Number>> copyTable (const Performance& performance, int tableNumber)
{
    std::optional<juce::Array<Number>> whole;
    juce::Array<Number> reading;

    for (int attempt = 0; attempt < tableReadAttempts; ++attempt)
    {
        const auto length = performance.betweenKCycles (
            [&] (CsoundEngine* engine)
            {
                const auto table = engine != nullptr ? engine->findTable (tableNumber) : std::nullopt;
                return table ? std::optional (table->size()) : std::nullopt;
            });

        if (! length)
            return whole;

        // Allocated outside the lock, as it may be large.
        reading.resize ((int) *length);
        auto* const destination = reading.getRawDataPointer();

        const auto read = [&] (std::span<const MYFLT> piece, size_t start)
        {
            std::ranges::transform (piece, destination + start, [] (MYFLT value) { return (Number) value; });
            return true;
        };

        const auto isUnchanged = [&] (std::span<const MYFLT> piece, size_t start)
        {
            return std::ranges::equal (piece, std::span (destination + start, piece.size()),
                                       [] (MYFLT value, Number copied) {
                                           return (Number) value == copied
                                                  || (std::isnan (value) && std::isnan (copied));
                                       });
        };

        if (! forEachPiece (performance, tableNumber, *length, read))
            continue;

        // The older reading's memory serves the next.
        if (! whole)
            whole.emplace();

        whole->swapWith (reading);

        if (*length <= tablePieceLength || forEachPiece (performance, tableNumber, *length, isUnchanged))
            break;
    }

    return whole;
}

} // namespace

void OrvantaPluginAudioProcessor::setChannel (const juce::String& name, double value)
{
    performance->withEngine ([&] (CsoundEngine& engine) { engine.setChannel (name, value); });
}

double OrvantaPluginAudioProcessor::getChannel (const juce::String& name) const
{
    return performance->withEngine ([&] (CsoundEngine& engine) { return engine.getChannel (name); });
}

juce::String OrvantaPluginAudioProcessor::getStringChannel (const juce::String& name) const
{
    return performance->withEngine ([&] (CsoundEngine& engine) { return engine.getStringChannel (name); })
        .value_or ("");
}

//==============================================================================
juce::String OrvantaPluginAudioProcessor::getCsoundOutput() const
{
    juce::uint64 start = 0;
    return readCsoundOutput (start);
}

juce::String OrvantaPluginAudioProcessor::readCsoundOutput (juce::uint64& position, size_t maxBytes) const
{
    return console->read (position, maxBytes);
}

void OrvantaPluginAudioProcessor::printToConsole (const juce::String& line)
{
    console->print (bytesOf (line + "\n"));
}

//==============================================================================
juce::Array<float> OrvantaPluginAudioProcessor::getTableFloats (int tableNumber) const
{
    return copyTable<float> (*performance, tableNumber).value_or (juce::Array<float>());
}

juce::Array<double> OrvantaPluginAudioProcessor::getTable (int tableNumber) const
{
    return copyTable<double> (*performance, tableNumber).value_or (juce::Array<double>());
}

int OrvantaPluginAudioProcessor::checkTable (int tableNumber) const
{
    const auto table = performance->withEngine ([&] (CsoundEngine& engine) { return engine.findTable (tableNumber); });
    return table ? (int) table->size() : -1;
}

juce::StringArray OrvantaPluginAudioProcessor::getTableStatement (int tableNumber) const
{
    auto fields = performance->withEngine (
        [&] (CsoundEngine& engine)
        {
            const auto table = engine.findTable (tableNumber);

            if (! table)
                return std::vector<double>();

            std::vector<double> numbers { (double) tableNumber, 0.0, (double) table->size() };
            std::ranges::copy (engine.getTableArguments (tableNumber), std::back_inserter (numbers));
            return numbers;
        });

    // Csound keeps no arguments of a table that takes its size from its values, which GEN 2 has stored. The size is
    // that of the values read, which may come later than the first look.
    if (constexpr size_t headLength = 3, sizeField = 2; fields.size() == headLength)
    {
        const auto values = copyTable<double> (*performance, tableNumber);

        if (! values)
            return juce::StringArray ("");

        fields[sizeField] = values->size();
        fields.push_back (-2);
        fields.insert (fields.end(), values->begin(), values->end());
    }

    juce::StringArray tokens (fields.empty() ? "" : "f");

    for (const auto field : fields)
        tokens.add (std::isnan (field) ? "\"\"" : platform::toExactText (field));

    return tokens;
}

juce::Array<float> OrvantaPluginAudioProcessor::generateTable (const juce::String& statement)
{
    if (tableGenerator == nullptr)
        tableGenerator = std::make_unique<TableGenerator>();

    return tableGenerator->generate (statement);
}

//==============================================================================
juce::Result OrvantaPluginAudioProcessor::startRecording()
{
    if (getCsdFile() == juce::File())
        return juce::Result::fail ("Cannot record: no instrument is open.");

    if (! hostDriven)
        return juce::Result::fail ("Cannot record while Csound uses its own audio devices.");

    if (hostSampleRate <= 0)
        return juce::Result::fail ("Cannot record: no audio device is running.");

    return recorder->start (getCsdFile().getSiblingFile (recordingFileName), hostSampleRate);
}

juce::Result OrvantaPluginAudioProcessor::stopRecording()
{
    return recorder->stop();
}

juce::Result OrvantaPluginAudioProcessor::moveRecordingTo (const juce::File& destination)
{
    return recorder->moveTo (destination);
}

bool OrvantaPluginAudioProcessor::isRecording() const
{
    return recorder->isRecording();
}

juce::File OrvantaPluginAudioProcessor::getRecordingFile() const
{
    const auto recorded = recorder->getFile();
    return recorded != juce::File() ? recorded : getCsdFile().getSiblingFile (recordingFileName);
}

//==============================================================================
void OrvantaPluginAudioProcessor::setCsoundInstrumentBreakpoint (const juce::String& instrument)
{
    performance->debugger.setBreakpoint (instrument);
}

void OrvantaPluginAudioProcessor::removeCsoundInstrumentBreakpoint (const juce::String& instrument)
{
    performance->debugger.removeBreakpoint (instrument);
}

void OrvantaPluginAudioProcessor::continueCsoundDebug()
{
    performance->debugger.resume();
}

void OrvantaPluginAudioProcessor::cleanCsoundDebug()
{
    performance->debugger.disarm();
}

juce::String OrvantaPluginAudioProcessor::getDebugText() const
{
    return performance->debugger.getText();
}

} // namespace orvanta
