#include "Widgets/Soundfiler/Waveform.h"

namespace orvanta
{
namespace
{

/** With one sample a second, the thumbnail's times are sample positions. */
constexpr double thumbnailRate = 1.0;

/** Enough for a peak in every pixel of a wide view at the deepest zoom. */
constexpr int mostPeaks = 1 << 18;

constexpr unsigned int mostChannels = 256;

/** Of all channels together: over three hours of stereo. */
constexpr juce::int64 mostSamples = 1 << 30;

} // namespace

int Waveform::reset (int numChannels, int numSamples)
{
    const auto samplesPerPeak = 1 + numSamples / mostPeaks;

    length = numChannels > 0 ? numSamples : 0;
    thumbnail = std::make_unique<juce::AudioThumbnail> (samplesPerPeak, formatManager, *cache);
    thumbnail->reset (numChannels, thumbnailRate, length);
    return samplesPerPeak;
}

void Waveform::setSamples (const juce::AudioBuffer<float>& samples)
{
    reset (samples.getNumChannels(), samples.getNumSamples());

    if (length > 0)
        thumbnail->addBlock (0, samples, 0, length);
}

bool Waveform::loadFile (const juce::File& file)
{
    constexpr int samplesPerRead = 1 << 15;

    // A pipe or a device has no size, and reading it might never end.
    if (! file.existsAsFile() || file.getSize() == 0)
        return false;

    if (formatManager.getNumKnownFormats() == 0)
        formatManager.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formatManager.createReaderFor (file));

    if (reader == nullptr || reader->numChannels == 0 || reader->numChannels > mostChannels)
        return false;

    const auto numChannels = (int) reader->numChannels;
    auto numSamples = reader->lengthInSamples;

    // The header of a damaged or unfinished file promises more than there is.
    if (auto* format = formatManager.findFormatForFileExtension (file.getFileExtension());
        format != nullptr && ! format->isCompressed())
        numSamples = std::min (numSamples, file.getSize() / numChannels / std::max (1u, reader->bitsPerSample / 8));

    if (numSamples < 0 || numSamples > mostSamples / numChannels)
        return false;

    const auto samplesPerPeak = reset (numChannels, (int) numSamples);
    juce::AudioBuffer<float> block (numChannels, samplesPerRead / samplesPerPeak * samplesPerPeak);

    for (int start = 0; start < length; start += block.getNumSamples())
    {
        const auto count = std::min (block.getNumSamples(), length - start);
        block.clear();
        reader->read (&block, 0, count, start, true, true);
        thumbnail->addBlock (start, block, 0, count);
    }

    return true;
}

void Waveform::draw (juce::Graphics& g, juce::Rectangle<int> area, juce::Range<double> samples)
{
    constexpr float verticalZoom = 0.8f;

    if (length > 0 && ! area.isEmpty())
        thumbnail->drawChannels (g, area, samples.getStart(), samples.getEnd(), verticalZoom);
}

} // namespace orvanta
