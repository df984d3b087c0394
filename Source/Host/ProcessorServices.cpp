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

template <typename Number>
juce::Array<Number> copyTable (const Performance& performance, int tableNumber)
{
    return performance.withEngine (
        [&] (CsoundEngine& engine)
        {
            const auto table = engine.findTable (tableNumber).value_or (std::span<const MYFLT>());
            return juce::Array<Number> (table.data(), (int) table.size());
        });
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
    return copyTable<float> (*performance, tableNumber);
}

juce::Array<double> OrvantaPluginAudioProcessor::getTable (int tableNumber) const
{
    return copyTable<double> (*performance, tableNumber);
}

int OrvantaPluginAudioProcessor::checkTable (int tableNumber) const
{
    const auto table = performance->withEngine ([&] (CsoundEngine& engine) { return engine.findTable (tableNumber); });
    return table ? (int) table->size() : -1;
}

juce::StringArray OrvantaPluginAudioProcessor::getTableStatement (int tableNumber) const
{
    const auto fields = performance->withEngine (
        [&] (CsoundEngine& engine)
        {
            const auto table = engine.findTable (tableNumber);

            if (! table)
                return std::vector<double>();

            std::vector<double> numbers { (double) tableNumber, 0.0, (double) table->size() };
            std::ranges::copy (engine.getTableArguments (tableNumber), std::back_inserter (numbers));

            // Csound keeps no arguments of a table that takes its size from its values, which GEN 2 has stored.
            if (constexpr size_t headLength = 3; numbers.size() == headLength)
            {
                numbers.push_back (-2);
                std::ranges::copy (*table, std::back_inserter (numbers));
            }

            return numbers;
        });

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
void OrvantaPluginAudioProcessor::setCsoundInstrumentBreakpoint (int instrument)
{
    performance->debugger.setBreakpoint (instrument);
}

void OrvantaPluginAudioProcessor::removeCsoundInstrumentBreakpoint (int instrument)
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
