#include "Rig.h"
#include "Support/Interaction.h"

#include <thread>

namespace orvanta::test
{
namespace
{

/** Plays blocks of one k-cycle, as a device's thread would, for as long as it exists. */
class AudioThread
{
public:
    explicit AudioThread (const Rig& rig)
        : thread (
            [&rig, this]
            {
                juce::AudioBuffer<float> audio (2, Rig::ksmps);

                while (! shouldStop)
                {
                    audio.clear();
                    rig.play (audio, Rig::ksmps);
                    std::this_thread::sleep_for (std::chrono::microseconds (500));
                }
            })
    {
    }

    ~AudioThread()
    {
        shouldStop = true;
        thread.join();
    }

private:
    std::atomic<bool> shouldStop { false };
    std::thread thread;
};

} // namespace

// Each call waits for the instrument between two k-cycles. Csound stays in one k-cycle for a few seconds here, which
// stands for one that never ends: each call gives up, and returns while Csound is still stuck, once Csound is taken
// to have stopped responding.
TEST (UnresponsiveCsound, NoCallWaitsForItOnceItHasStoppedResponding)
{
    constexpr double stallSeconds = 5;

    // Saving or recompiling reads each text channel on its own: a wait for each would add up to more than the stall.
    juce::String gui = "filebutton bounds(0, 0, 60, 30), channel(\"sample\")\n";

    for (int index = 0; index < 100; ++index)
        gui << "texteditor bounds(0, " << 40 * (index + 1) << ", 60, 30), channel(\"words" << index << "\")\n";

    const Rig rig ({ .gui = gui,
                     .orchestra = "instr 1\n"
                                  "if chnget:k(\"stall\") > 0 then\n"
                                  "chnset k(0), \"stall\"\n"
                                  "kNow rtclock\n"
                                  "kEnd = kNow + "
                                  + juce::String (stallSeconds)
                                  + "\n"
                                    "while kNow < kEnd do\n"
                                    "kNow rtclock\n"
                                    "od\n"
                                    "endif\n"
                                    "endin\n",
                     .score = "f0 z\nf1 0 1024 10 1\nf2 0 0 -2 1 2 3\ni1 0 -1" });

    juce::MemoryBlock state;
    rig->getStateInformation (state);

    const std::pair<const char*, std::function<void()>> calls[] = {
        { "setChannel", [&] { rig->setChannel ("level", 0.5); } },
        { "getChannel", [&] { rig->getChannel ("level"); } },
        { "getStringChannel", [&] { rig->getStringChannel ("words0"); } },
        { "getTable", [&] { rig->getTable (1); } },
        { "getTableFloats", [&] { rig->getTableFloats (1); } },
        { "checkTable", [&] { rig->checkTable (1); } },
        { "getTableStatement", [&] { rig->getTableStatement (2); } },
        { "exchangeSoon", [&] { rig->exchangeSoon(); } },
        { "getStateInformation",
          [&]
          {
              juce::MemoryBlock block;
              rig->getStateInformation (block);
          } },
        { "setStateInformation", [&] { rig->setStateInformation (state.getData(), (int) state.getSize()); } },
        { "createGUI", [&] { rig->createGUI (rig.file.loadFileAsString(), true); } },
        { "reCompileCsound", [&] { rig->reCompileCsound (rig.file); } },
    };

    const AudioThread audio (rig);

    // One stall serves the calls that fit in it; a call that waits for its end fails, however fast the machine.
    constexpr double marginSeconds = 1.5;
    double stallStart = 0;

    for (const auto& [name, call] : calls)
    {
        SCOPED_TRACE (name);

        if (const auto now = juce::Time::getMillisecondCounterHiRes();
            ! rig->hasStoppedResponding() || now - stallStart > (stallSeconds - marginSeconds) * 1000)
        {
            ASSERT_TRUE (waitUntil ([&] { return ! rig->hasStoppedResponding(); }));
            stallStart = juce::Time::getMillisecondCounterHiRes();
            rig->setChannel ("stall", 1);
            ASSERT_TRUE (waitUntil ([&] { return rig->hasStoppedResponding(); }));
        }

        call();
        EXPECT_TRUE (rig->hasStoppedResponding()) << "it waited until Csound responded again";
    }

    ASSERT_TRUE (waitUntil ([&] { return ! rig->hasStoppedResponding(); }));

    // The instrument plays on, as it was.
    EXPECT_TRUE (rig->isPerforming());
    EXPECT_EQ (rig->checkTable (1), 1024);
}

} // namespace orvanta::test
