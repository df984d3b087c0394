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

// Csound may also stop responding as an instrument starts: in an init pass, or in the first k-cycle, which the start
// runs. A caller that may not wait for good gets the processor back while Csound is still stuck; that start goes on
// alone, no other start begins meanwhile, and its instrument plays once it ends.
TEST (UnresponsiveCsound, AStartThatStopsRespondingGoesOnAloneAndPlaysOnceItEnds)
{
    constexpr double stallSeconds = 5;
    const auto stall = [&] (const juce::String& rate)
    {
        return rate + "Now rtclock\n" + rate + "End = " + rate + "Now + " + juce::String (stallSeconds) + "\nwhile "
               + rate + "Now < " + rate + "End do\n" + rate + "Now rtclock\nod\n";
    };

    const juce::String tone = "aTone poscil 0.5, 440\nouts aTone, aTone\nendin\n";
    const std::pair<const char*, juce::String> places[] = {
        { "the header's init pass", "prints \"started\\n\"\n" + stall ("gi") + "instr 1\n" + tone },
        { "an instrument's init pass", "prints \"started\\n\"\ninstr 1\n" + stall ("i") + tone },
        { "the first k-cycle", "prints \"started\\n\"\ninstr 1\nkFirst init 1\nif kFirst == 1 then\nkFirst = 0\n"
                                   + stall ("k") + "endif\n" + tone },
    };

    for (const auto& [place, orchestra] : places)
    {
        SCOPED_TRACE (place);
        const Rig rig ({ .orchestra = orchestra, .score = "f0 z\ni1 0 -1" }, 44100, Rig::Role::application,
                       StartWait::whileResponding);

        EXPECT_TRUE (rig->hasStoppedResponding()) << "the start held its caller until Csound responded again";
        EXPECT_FALSE (rig->isPerforming());
        EXPECT_EQ (rig.render (512).getMagnitude (0, 512), 0);

        // Refused, at once.
        rig->reCompileCsound (rig.file);
        EXPECT_TRUE (rig->hasStoppedResponding());

        ASSERT_TRUE (waitUntil ([&] { return rig->isPerforming(); }));
        EXPECT_FALSE (rig->hasStoppedResponding());
        EXPECT_NEAR (rig.render (4096).getMagnitude (0, 4096), 0.5, 0.01);
        const auto lines = juce::StringArray::fromLines (rig->getCsoundOutput());
        EXPECT_EQ (std::ranges::count_if (lines, [] (const juce::String& line) { return line.trim() == "started"; }),
                   1);
    }
}

} // namespace orvanta::test
