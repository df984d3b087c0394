/*
 * Queues blocks of audio for a background thread that writes them to a WAV file, and checks at the
 * end what the disk took. start() opens the file and publishes the writer under writerLock,
 * write() queues blocks and counts the frames offered, and stop() takes the writer back, flushes
 * it and compares that count with the file. A file that came out short gets its header corrected,
 * and a silent one is deleted. moveTo() works only after stop().
 */
#include "Host/Recorder.h"

#include "Platform/Files.h"

namespace orvanta
{
namespace
{

constexpr int numChannels = 2, bitsPerSample = 16;
constexpr int streamBufferBytes = 32768, queuedFrames = 32768;

/** Below one step of a 16-bit sample, a sound is written as silence. */
constexpr float quietest = 1.0f / 32768;

bool isAudible (const float* samples, int numSamples)
{
    return std::any_of (samples, samples + numSamples, [] (float sample) { return std::abs (sample) >= quietest; });
}

constexpr int bytesPerFrame = numChannels * bitsPerSample / 8;

/** Makes the header of a WAV file that the disk cut short tell the whole frames that the file holds, and leaves none
    but those, so that every program reads it as it is. Rewriting a header in place needs no room on the disk.
*/
bool matchHeaderToData (const juce::File& file)
{
    juce::FileInputStream in (file);
    char riff[12] = {};

    if (in.read (riff, sizeof (riff)) != (int) sizeof (riff) || std::string_view (riff, 4) != "RIFF"
        || std::string_view (riff + 8, 4) != "WAVE")
        return false;

    while (! in.isExhausted())
    {
        char id[4] = {};
        const auto position = in.getPosition();

        if (in.read (id, sizeof (id)) != (int) sizeof (id))
            return false;

        // The size is unsigned in the file. Read as signed, a chunk of over 2 GB would turn
        // negative and send the search backwards.
        const auto chunkSize = (juce::int64) (juce::uint32) in.readInt();

        if (std::string_view (id, 4) != "data")
        {
            // Chunks start at even positions, so one of 5 bytes is followed by a padding byte and
            // 6 are skipped.
            in.setPosition (in.getPosition() + chunkSize + (chunkSize & 1));
            continue;
        }

        const auto dataStart = position + 8;
        // Dividing and multiplying drops a frame that was cut: a file of 1047 bytes whose sound
        // starts at 44 has 1003 bytes of it, so 1000 count, which are 250 frames.
        const auto dataBytes = std::max<juce::int64> (0, file.getSize() - dataStart) / bytesPerFrame * bytesPerFrame;

        juce::FileOutputStream out (file);
        const auto write = [&out] (juce::int64 at, juce::int64 number)
        { return out.setPosition (at) && out.writeInt ((int) (juce::uint32) number); };

        // The outer size at 4 leaves out the eight bytes up to its own end. For 1000 bytes of
        // sound from 44 on, the file is cut at 1044, the outer size is 1036 and the data chunk's
        // is 1000.
        if (! out.openedOk() || ! out.setPosition (dataStart + dataBytes) || out.truncate().failed()
            || ! write (4, dataStart + dataBytes - 8) || ! write (position + 4, dataBytes))
            return false;

        out.flush();
        return out.getStatus().wasOk();
    }

    return false;
}

juce::int64 countStoredFrames (const juce::File& file)
{
    const std::unique_ptr<juce::MemoryMappedAudioFormatReader> reader (
        juce::WavAudioFormat().createMemoryMappedReader (file));

    // Mapping counts what the file really holds, whatever its header claims.
    return reader != nullptr && reader->mapEntireFile() ? reader->getMappedSection().getLength() : 0;
}

} // namespace

Recorder::~Recorder()
{
    stop();
}

juce::Result Recorder::start (const juce::File& target, double sampleRate)
{
    stop();

    const auto failure = [&] (const juce::String& reason)
    { return juce::Result::fail ("Cannot record to " + target.getFullPathName().quoted() + ": " + reason); };

    // JUCE would delete an empty folder too, hence the first test. The old file must go because a
    // FileOutputStream appends to what exists.
    if (target.isDirectory() || ! target.deleteFile())
        return failure ("it cannot be replaced.");

    auto stream = std::make_unique<juce::FileOutputStream> (target, streamBufferBytes);

    if (stream->failedToOpen())
        return failure (stream->getStatus().getErrorMessage());

    auto* writer = juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, numChannels, bitsPerSample, {}, 0);

    if (writer == nullptr)
        return failure ("the format is not supported.");

    juce::ignoreUnused (stream.release()); // The writer owns it now.
    recorderThread.startThread();
    // Built before the lock is taken, so that the audio thread does not wait for the allocation.
    // The queue bridges about 0.68 seconds at 48 kHz while the disk is busy.
    auto newWriter = std::make_unique<juce::AudioFormatWriter::ThreadedWriter> (writer, recorderThread, queuedFrames);
    file = target;

    const juce::ScopedLock sl (writerLock);
    threadedWriter = std::move (newWriter);
    numFramesOffered = 0;
    hasHeardSound = false;
    recording = true;
    return juce::Result::ok();
}

void Recorder::write (const juce::AudioBuffer<float>& block)
{
    if (! recording || block.getNumChannels() == 0)
        return;

    const float* channels[] = { block.getReadPointer (0), block.getReadPointer (block.getNumChannels() > 1 ? 1 : 0) };
    const juce::ScopedLock sl (writerLock);

    if (threadedWriter != nullptr)
    {
        // A full queue refuses the block, but its frames still count as offered, which is how
        // stop() learns of the gap.
        threadedWriter->write (channels, block.getNumSamples());
        numFramesOffered += block.getNumSamples();
        hasHeardSound = hasHeardSound || isAudible (channels[0], block.getNumSamples())
                        || isAudible (channels[1], block.getNumSamples());
    }
}

juce::Result Recorder::stop()
{
    // The exchange lets only the first call after a start finish the file; a further one, as from
    // the destructor, succeeds with nothing to do.
    if (! recording.exchange (false))
        return juce::Result::ok();

    // Flushing waits for the disk, so it is done outside the lock.
    auto finishedWriter = [this]
    {
        const juce::ScopedLock sl (writerLock);
        return std::move (threadedWriter);
    }();

    // Destroying the writer writes what is still queued and completes the header. Only then can
    // the file be measured, and since write() now finds no writer, the counters no longer change.
    finishedWriter.reset();

    if (! hasHeardSound)
    {
        file.deleteFile();
        return juce::Result::fail ("Nothing was recorded: the instrument was silent while recording.");
    }

    if (countStoredFrames (file) < numFramesOffered)
    {
        // Kept, what the disk took is still worth saving.
        const auto missing = "Part of the recording is missing from " + file.getFullPathName().quoted()
                             + ": the disk is full or too slow.";

        if (matchHeaderToData (file))
            return juce::Result::fail (missing);

        file.deleteFile();
        return juce::Result::fail (missing + " What it took cannot be read, so it is not kept.");
    }

    return juce::Result::ok();
}

juce::Result Recorder::moveTo (const juce::File& destination)
{
    if (recording || ! file.existsAsFile())
        return juce::Result::fail ("There is no finished recording to save.");

    if (destination == file)
        return juce::Result::ok();

    // A rename is quickest but could replace what stands at the destination. exists() follows
    // links, so a link that points nowhere needs a test of its own.
    if (! destination.exists() && ! destination.isSymbolicLink()
        && std::rename (file.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) == 0)
        return juce::Result::ok();

    // Over an existing file, or to another disk.
    const juce::MemoryMappedFile sound (file, juce::MemoryMappedFile::readOnly);

    if (sound.getData() == nullptr)
        return juce::Result::fail ("Cannot read " + file.getFullPathName().quoted() + ".");

    auto result = platform::writeFile (destination, sound.getData(), sound.getSize());

    if (result.wasOk())
        file.deleteFile();

    return result;
}

} // namespace orvanta
