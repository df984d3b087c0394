#include "Rig.h"

#include <limits>
#include <thread>

namespace orvanta::test
{
namespace
{

/** A thread sanitizer watches every access to memory, which makes a pass over a large table many times slower: under
    it the tables are this much shorter, which still meets every race of a read in pieces.
*/
#ifdef __has_feature
#if __has_feature(thread_sanitizer)
#define ORVANTA_UNDER_THREAD_SANITIZER
#endif
#endif

#ifdef ORVANTA_UNDER_THREAD_SANITIZER
constexpr int lengthDivisor = 16;
#else
constexpr int lengthDivisor = 1;
#endif

/** How long a call takes, in milliseconds. */
template <typename Function>
double timeMs (Function&& function)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    function();
    return juce::Time::getMillisecondCounterHiRes() - start;
}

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
                    noteBlock (timeMs ([&] { rig.play (audio, Rig::ksmps); }));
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

    /** The longest that one block took, and so the longest that it waited, since this was last set to 0. */
    std::atomic<double> longestBlockMs { 0 };

private:
    void noteBlock (double milliseconds)
    {
        ++numBlocks;

        for (auto longest = longestBlockMs.load(); milliseconds > longest;)
            if (longestBlockMs.compare_exchange_weak (longest, milliseconds))
                break;
    }

    std::atomic<bool> shouldStop { false };
    std::thread thread;
};

TEST (LargeTableThreads, TheAudioPlaysOnWhileASixteenMillionPointTableIsRead)
{
    constexpr int length = (1 << 24) / lengthDivisor;
    const Rig rig ({ .score = "f1 0 " + juce::String (length) + " -7 0 " + juce::String (length) + " 1\nf0 z" });
    BusyAudioThread audio (rig);
    ASSERT_TRUE (waitUntil ([&] { return audio.numBlocks > 10; }));

    // A loaded machine stretches a block or a copy now and then, never shortens one: the shortest of several rounds
    // tells what each really takes.
    constexpr int numRounds = 5;
    double shortestLongestBlockMs = std::numeric_limits<double>::max(), shortestCopyMs = shortestLongestBlockMs;

    for (int round = 0; round < numRounds; ++round)
    {
        audio.longestBlockMs = 0;
        const auto table = rig->getTableFloats (1);

        // A block that waited for the read ends after it.
        const int blocksAfterRead = audio.numBlocks;
        ASSERT_TRUE (waitUntil ([&] { return audio.numBlocks > blocksAfterRead + 1; }));
        shortestLongestBlockMs = std::min (shortestLongestBlockMs, audio.longestBlockMs.load());

        ASSERT_EQ (table.size(), length);
        EXPECT_EQ (table[0], 0);
        EXPECT_FLOAT_EQ (table[length / 4], 0.25f);
        EXPECT_FLOAT_EQ (table[length - 1], (float) (length - 1) / length);

        // Under the same load, one copy of the whole table, which is as long as a block would wait if it were read at
        // once.
        std::vector<double> copy ((size_t) length, 1.0);
        shortestCopyMs = std::min (shortestCopyMs, timeMs ([&] { std::ranges::copy (table, copy.begin()); }));
    }

    // Read a piece at a time, no block waits for more than a small part of that.
    EXPECT_LT (shortestLongestBlockMs, shortestCopyMs / 2);
}

TEST (LargeTableThreads, ATableThatChangesWhileItIsReadIsReadAgain)
{
    // Every two seconds of performance, the whole table changes sign; it never holds both signs at once.
    constexpr int length = (1 << 20) / lengthDivisor;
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

TEST (LargeTableThreads, ATableRemadeDuringEveryReadIsShownWholeOrNotAtAll)
{
    // While the channel "remake" is 1, both tables are made anew at each k-cycle at another length; table 2 takes its
    // length from its values.
    const Rig rig ({ .orchestra = R"(instr 1
                                       if chnget:k("remake") == 1 then
                                         if timeinstk() % 2 == 0 then
                                           event "f", 1, 0, 65536, -7, 1, 65536, 1
                                           event "f", 2, 0, 0, -2, 1, 1, 1
                                         else
                                           event "f", 1, 0, 98304, -7, 2, 98304, 2
                                           event "f", 2, 0, 0, -2, 2, 2, 2, 2, 2
                                         endif
                                       endif
                                     endin)",
                     .score = "f1 0 65536 -7 1 65536 1\nf2 0 0 -2 1 1 1\ni1 0 z" });
    const BusyAudioThread audio (rig);
    ASSERT_TRUE (waitUntil ([&] { return audio.numBlocks > 10; }));

    // Every third read comes while the tables stay as they are, and gives them whole: a copy that never gave a table
    // would pass the others.
    for (int read = 0; read < 300; ++read)
    {
        const bool isRemade = read % 3 != 0;
        rig->setChannel ("remake", isRemade ? 1 : 0);
        SCOPED_TRACE (isRemade ? "remade" : "left alone");

        const auto table = rig->getTableFloats (1);
        const auto isFilledWith = [&] (float value)
        { return std::ranges::all_of (table, [value] (float point) { return point == value; }); };

        EXPECT_TRUE ((isRemade && table.isEmpty()) || (table.size() == 65536 && isFilledWith (1))
                     || (table.size() == 98304 && isFilledWith (2)))
            << table.size() << " points, first " << table[0] << ", last " << table.getLast();

        const auto statement = rig->getTableStatement (2).joinIntoString (" ");
        EXPECT_TRUE ((isRemade && statement.isEmpty()) || statement == "f 2 0 3 -2 1 1 1"
                     || statement == "f 2 0 5 -2 2 2 2 2 2")
            << statement;
    }
}

} // namespace
} // namespace orvanta::test
