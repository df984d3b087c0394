#include "Rig.h"

#include <thread>

namespace orvanta::test
{
namespace
{

/** Plays blocks of one k-cycle as fast as it can, for as long as it exists, and counts them. Between two it lets
    others in, as a device's thread would.
*/
class BusyAudioThread
{
public:
    explicit BusyAudioThread (const Rig& rig)
        : thread (
            [&rig, this]
            {
                juce::AudioBuffer<float> audio (2, Rig::ksmps);

                while (! shouldStop)
                {
                    audio.clear();
                    rig.play (audio, Rig::ksmps);
                    ++numBlocks;
                    std::this_thread::yield();
                }
            })
    {
    }

    ~BusyAudioThread()
    {
        shouldStop = true;
        thread.join();
    }

    std::atomic<int> numBlocks { 0 };

private:
    std::atomic<bool> shouldStop { false };
    std::thread thread;
};

TEST (LargeTableThreads, TheAudioPlaysOnWhileASixteenMillionPointTableIsRead)
{
    constexpr int length = 1 << 24;
    const Rig rig ({ .score = "f1 0 " + juce::String (length) + " -7 0 " + juce::String (length) + " 1\nf0 z" });
    const BusyAudioThread audio (rig);

    for (int round = 0; round < 2; ++round)
    {
        const int blocksBefore = audio.numBlocks;
        const auto table = rig->getTableFloats (1);
        const int blocksDuring = audio.numBlocks - blocksBefore;

        // Read at once, it would keep every block waiting.
        EXPECT_GT (blocksDuring, 100);
        ASSERT_EQ (table.size(), length);
        EXPECT_EQ (table[0], 0);
        EXPECT_FLOAT_EQ (table[length / 4], 0.25f);
        EXPECT_FLOAT_EQ (table[length - 1], (float) (length - 1) / length);
    }
}

TEST (LargeTableThreads, ATableThatChangesWhileItIsReadIsReadAgain)
{
    // Every two seconds of performance, the whole table changes sign; it never holds both signs at once.
    constexpr int length = 1 << 20;
    const Rig rig (
        { .orchestra = "instr 1\nif metro(0.5) == 1 then\nvmult 1, -1, " + juce::String (length) + "\nendif\nendin",
          .score = "f1 0 " + juce::String (length) + " -7 1 " + juce::String (length) + " 1\ni1 0 z" });
    const BusyAudioThread audio (rig);

    for (int read = 0; read < 200; ++read)
    {
        const auto table = rig->getTableFloats (1);
        ASSERT_EQ (table.size(), length);
        const auto numPositive = std::ranges::count_if (table, [] (float value) { return value > 0; });
        EXPECT_TRUE (numPositive == 0 || numPositive == length) << numPositive << " in read " << read;
    }
}

} // namespace
} // namespace orvanta::test
