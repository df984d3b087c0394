/*
 * Tests how values, texts and score lines pass between the host's side and a running Csound
 * instrument, and how state and console output are kept. Most tests build a Rig from a few lines
 * of GUI, orchestra and score, change something through the processor or its message queue, and
 * render until an exchange has taken place. They then compare channels, parameters and the changes
 * waiting for the widgets. Taking those changes empties the list, so a second take shows whether
 * anything was delivered twice.
 */
#include "Rig.h"

#include "Host/ConsoleLog.h"

#include <filesystem>

namespace orvanta::test
{
namespace
{

namespace ids = OrvantaIDs;
using testing::ElementsAre;
using testing::HasSubstr;

// The instrument writes its own cycle number to the channel, so each value received tells in which
// cycle it was written. Exchanges come 22 cycles apart: 11, 33 and 55 fall within the 59 cycles
// rendered, and 77 would not.
TEST (Exchange, RunsOnItsSchedule)
{
    const Rig rig ({ .gui = "rslider channel(\"cycle\")",
                     .orchestra = "instr 1\nchnset timeinstk(), \"cycle\"\nendin",
                     .score = "i1 0 z" });
    std::vector<float> lastCyclesBeforeExchanges;

    for (int cycle = 1; cycle < 60; ++cycle)
    {
        rig.render (Rig::ksmps);

        for (const auto& change : rig->takeWidgetChanges().values)
            lastCyclesBeforeExchanges.push_back (change.value);
    }

    EXPECT_THAT (lastCyclesBeforeExchanges, ElementsAre (11, 33, 55));
}

TEST (Exchange, CarriesValuesTextsAndScoreLinesAndTellsListeners)
{
    // Declared before the rig, so it still exists when the rig is destroyed, even if an assertion
    // ends the test early.
    struct Listener : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    } listener;

    const Rig rig (
        { .gui = "form\nhslider channel(\"in\"), range(0, 1000, 1)\nhslider channel(\"out\"), range(0, 2000, 0)",
          .orchestra = "instr 1\nchnset chnget:k(\"in\") + 1, \"out\"\nendin",
          .score = "i1 0 z" });
    rig->addChangeListener (&listener);
    // Waits for the notices that starting up causes and lets stragglers arrive before the count is
    // cleared. Otherwise they could pass for the notice expected further down.
    ASSERT_TRUE (waitUntil ([&] { return listener.calls > 0; }));
    pumpMessages (50);
    listener.calls = 0;

    rig->setParameter (0, 250.5f);
    // There are only two parameters, so this index must be ignored without harm.
    rig->setParameter (7, 1);
    rig->messageQueue.addOutgoingChannelMessageToQueue ("name", "Ada", ids::stringchannel);
    // GEN07 draws a straight line from 2 to 2 over 8 points, and the minus sign keeps Csound from
    // scaling it to 1. Every point is therefore 2, the one at index 5 too.
    rig->messageQueue.addTableStatement ("f 3 0 8 -7 2 8 2", 3);
    // The parameter has changed, but the channel keeps the line's value of 1 until an exchange.
    EXPECT_EQ (rig->getChannel ("in"), 1);
    EXPECT_EQ (rig->getParameterText (0), "250.50");

    // Two exchanges give the value time to go in and to come back as 250.5 + 1 = 251.5.
    rig.exchange();
    rig.exchange();
    EXPECT_EQ (rig->getInteractiveDescriptor (1).getNumProp (ids::value), 251.5f);
    EXPECT_EQ (rig->getStringChannel ("name"), "Ada");
    EXPECT_EQ (rig->getTableFloats (3)[5], 2);
    EXPECT_EQ (rig->takeWidgetChanges().values.size(), 2u);
    EXPECT_TRUE (waitUntil ([&] { return listener.calls > 0; }));

    // Nothing has changed since the last take, so another exchange must not report the same values
    // again.
    rig.exchange();
    EXPECT_TRUE (rig->takeWidgetChanges().values.empty());
    rig->removeChangeListener (&listener);
}

TEST (Exchange, AppliesIdentifierTextsOnceAndLosesNone)
{
    const Rig rig ({ .gui = "checkbox channel(\"on\"), identchannel(\"box\")\nlabel\nlabel identchannel(\"sign\")" });

    // Renders 22 cycles, the full distance between two exchanges, so each text is picked up before
    // the next one is sent.
    const auto send = [&] (const char* channel, const juce::String& text)
    {
        rig->messageQueue.addOutgoingChannelMessageToQueue (channel, text, ids::stringchannel);
        rig.render (22 * Rig::ksmps);
    };

    send ("box", " visible(0) ");
    send ("box", "text(\"Hi\")");
    send ("sign", "text(\"" + juce::String::repeatedString ("x", 5000) + "\")");
    // The channel is emptied once its text is taken, or the next exchange would apply the same
    // text again.
    EXPECT_EQ (rig->getStringChannel ("box"), "");

    const auto changes = rig->takeWidgetChanges();
    const auto& box = changes.interactive.at (0).descriptor;
    // Both texts came before the panel took any, so they are joined in order, trimmed and with one
    // blank between them.
    EXPECT_EQ (box.getStringProp (ids::identchannelmessage), "visible(0) text(\"Hi\")");
    EXPECT_EQ (box.getNumProp (ids::visible), 0);
    EXPECT_EQ (box.getStringProp (ids::text), "Hi");
    EXPECT_EQ (changes.layout.at (0).index, 1);
    // The text sent is over 5000 characters long, and 1023 of them arrive.
    EXPECT_EQ (changes.layout.at (0).descriptor.getStringProp (ids::identchannelmessage).length(), 1023);
    EXPECT_TRUE (rig->takeWidgetChanges().interactive.empty());

    // With no panel to take them, they must not pile up.
    send ("sign", "tablenumber(1)");

    // Joined whole, these texts would take nearly 12000 characters. Only the last pos() matters,
    // but tablenumber() must survive because no later text replaces it.
    for (int i = 0; i < 1000; ++i)
        send ("sign", "pos(" + juce::String (i) + ", 0)");

    const auto backlog = rig->takeWidgetChanges().layout.at (0).descriptor.getStringProp (ids::identchannelmessage);
    EXPECT_LT (backlog.length(), 5000);
    EXPECT_TRUE (backlog.contains ("tablenumber(") && backlog.endsWith ("pos(999, 0)")) << backlog;
}

TEST (Exchange, AStringComboBoxSendsTheTextThatItShowsAndIsNeverANumber)
{
    const Instrument instrument { .gui =
                                      R"(combobox channel("word"), channeltype("string"), items("one", "two", "three")
                                            combobox channel("wave"), channeltype("String"), populate("*.wav", "."))",
                                  .orchestra = "chn_S \"word\", 3\nchn_S \"wave\", 3" };
    const Rig rig (instrument);
    // Written in reverse order, so that item 2 being b.wav shows that the list is sorted. The GUI
    // is then created again, as the files did not exist when the rig was built.
    rig.folder.write ("b.wav", "");
    rig.folder.write ("a.wav", "");
    rig->createGUI (instrument.toText(), true);

    const auto choose = [&] (int index, float value)
    {
        rig->setParameter (index, value);
        rig.exchange();
        EXPECT_EQ (rig->getParameter (index), std::trunc (value)) << "the item that it shows";
        return rig->getStringChannel (rig->getParameterName (index));
    };

    // Items count from 1 and fractions are cut off, so 1.5 gives the first. 0 sends the last
    // item's text, while the parameter stays 0.
    EXPECT_EQ (choose (0, 1.5f), "one");
    EXPECT_EQ (choose (0, 0), "three");
    EXPECT_EQ (choose (1, 2), "b.wav");
    rig->setComboBoxItems (1, { "c.wav" });
    EXPECT_EQ (choose (1, 1), "c.wav");

    // Preparing again compiles again. A Csound channel has a single type, so chn_S would fail if a
    // number had been written to "wave" first.
    rig->prepareToPlay (48000, 512);
    EXPECT_TRUE (rig->compiledOk());
    EXPECT_EQ (rig->getStringChannel ("wave"), "c.wav");
}

// chnget:i reads once, when the note starts, so the copies show what the very first note saw: 5
// held to 1, and a checkbox's 0.5 turned into 0.
TEST (Exchange, ALinesValueBeyondItsWidgetsRangeIsHeldToItBeforeTheFirstNote)
{
    const Rig rig ({ .gui = "rslider channel(\"knob\"), range(0, 1, 5)\ncheckbox channel(\"box\"), value(0.5)",
                     .orchestra = "instr 1\nchnset chnget:i(\"knob\"), \"firstKnob\"\n"
                                  "chnset chnget:i(\"box\"), \"firstBox\"\nendin",
                     .score = "i1 0 z" });
    rig.exchange();

    EXPECT_EQ (rig->getChannel ("firstKnob"), 1);
    EXPECT_EQ (rig->getChannel ("firstBox"), 0);
    EXPECT_EQ (rig->getParameter (0), 1);
    EXPECT_EQ (rig->getParameter (1), 0);
}

// Over 100000 messages go in and at most 4096 may come out. Values for one channel replace each
// other, but the two statements must both stay, although they name the same table.
TEST (MessageQueue, ALongWaitKeepsTheLatestValuesAndEveryStatementInOrder)
{
    OrvantaMessageQueue queue;
    queue.addOutgoingChannelMessageToQueue ("early", 1.0);
    queue.addTableStatement ("first", 1);
    queue.addTableStatement ("second", 1);

    for (int i = 0; i <= 100000; ++i)
        queue.addOutgoingChannelMessageToQueue ("busy", (double) i);

    std::vector<OrvantaChannelMessage> sent;
    queue.drain ([&] (const auto& message) { sent.push_back (message); });
    queue.drain ([] (const auto&) { ADD_FAILURE() << "sent twice"; });

    EXPECT_LE (sent.size(), 4096u);
    EXPECT_EQ (sent.at (0).channelName + sent.at (1).scoreStatement + sent.at (2).scoreStatement, "earlyfirstsecond");
    EXPECT_EQ (sent.back().numericValue, 100000);
}

// The names hold a blank or begin with a digit, which XML does not allow in attribute names, and
// the path holds characters that XML must escape.
TEST (State, RestoresParametersAndFilesWhateverTheirNames)
{
    const Instrument instrument { .gui = R"(rslider channel("cut off"), range(0, 9000, 1)
                                            xypad channel("x", "2nd")
                                            filebutton channel("my sample"))" };
    const Rig saved (instrument), restored (instrument);
    saved->setParameter (0, 1234.5f);
    saved->setParameter (1, 0.1f);
    saved->setParameter (2, 7);
    saved->messageQueue.addOutgoingChannelMessageToQueue ("my sample", "/a/<b>.wav", ids::stringchannel);

    juce::MemoryBlock state;
    saved->getStateInformation (state);
    // Still waiting in the queue when the state is restored, this older path must not win over the
    // restored one.
    restored->messageQueue.addOutgoingChannelMessageToQueue ("my sample", "older", ids::stringchannel);
    restored->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (restored->getStringChannel ("my sample"), "/a/<b>.wav");

    restored.exchange();
    // Preparing at another sample rate must not bring back the values from the GUI lines.
    restored->prepareToPlay (96000, 64);
    EXPECT_EQ (restored->getChannel ("cut off"), 1234.5);
    EXPECT_EQ (restored->getChannel ("2nd"), 7);

    juce::MemoryBlock again;
    restored->getStateInformation (again);
    EXPECT_EQ (again, state);

    const auto restore = [&] (const char* text)
    {
        juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (text), state);
        restored->setStateInformation (state.getData(), (int) state.getSize());
        return std::vector { restored->getParameter (0), restored->getParameter (1) };
    };

    restored->setStateInformation ("junk", 4);
    // Junk and a foreign tag change nothing. With the right tag, x becomes 3, and the missing "cut
    // off" becomes 0 rather than its line's value of 1.
    EXPECT_THAT (restore ("<OTHER x='3'/>"), ElementsAre (1234.5f, 0.1f));
    EXPECT_THAT (restore ("<ORVANTA_PLUGIN_SETTINGS x='3'/>"), ElementsAre (0, 3));
}

TEST (Console, KeepsItsNewestTextInWholeCharactersAndGivesReadersWhatIsNew)
{
    ConsoleLog console (false);
    juce::uint64 position = 0;
    console.print ("one\n");
    EXPECT_EQ (console.read (position, 100), "one\n");
    // The byte e9 followed by a blank is not valid UTF-8 and is read as a question mark.
    console.print ("caf\xe9 two");
    EXPECT_EQ (console.read (position, 100), "caf? two");
    EXPECT_EQ (console.read (position, 100), "");

    // Each note sign takes three bytes, 1.5 million in all, so the log overflows and its oldest
    // byte can fall inside a sign.
    for (int i = 0; i < 500000; ++i)
        console.print ("\xe2\x99\xaa");

    console.print ("!!");
    const auto text = console.read (position, SIZE_MAX);
    // Two bytes are missing because they are the rest of a sign whose start was overwritten.
    EXPECT_EQ (text.getNumBytesAsUTF8(), ConsoleLog::capacity - 2);
    EXPECT_EQ (text.removeCharacters (juce::String::charToString (0x266a)), "!!");

    position = 0;
    // The newest four bytes are two from the end of a note sign and the two exclamation marks. The
    // partial sign is dropped.
    EXPECT_EQ (console.read (position, 4), "!!");
}

TEST (Console, TheLogFileGetsEverything)
{
    // printf prints when its trigger changes, and timeinstk() changes in every cycle, so each of
    // the 8000 cycles gives one line of over 200 characters. That is more than the console keeps,
    // but the file must hold them all.
    Rig rig ({ .gui = "form logger(1)",
               .orchestra = "instr 1\nprintf \"line %d " + juce::String::repeatedString (".", 200)
                            + "\\n\", timeinstk(), timeinstk()\nendin",
               .score = "i1 0 z" });
    rig.render (8000 * Rig::ksmps);
    EXPECT_GT (findPrinted (rig, "line").front(), 2000);
    EXPECT_EQ (findPrinted (rig, "line").back(), 8000);

    // Destroying the processor finishes the log file and must unset the global logger, which would
    // otherwise point to a destroyed object.
    rig.processor.reset();
    EXPECT_EQ (juce::Logger::getCurrentLogger(), nullptr);

    const auto log = rig.folder["Test_Log.txt"].loadFileAsString();
    EXPECT_THAT (log.substring (0, 300).toStdString(), HasSubstr ("Orvanta Log.."));
    EXPECT_EQ (
        std::ranges::count_if (juce::StringArray::fromLines (log), [] (auto& l) { return l.startsWith ("line "); }),
        8000);
}

TEST (Console, ALogThatHasGrownIsCutToItsEndThroughItsLinkAndKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    const TempFolder folder;
    juce::StringArray entries;

    // About 440 KB in all, well above the 129 KB allowed below. There is no line break at the end,
    // yet the last old entry must remain a line of its own.
    for (int i = 0; i < 20000; ++i)
        entries.add ("entry " + juce::String (i) + " " + juce::String::repeatedString (".", 10));

    const auto real = folder.write ("logs/Synth_Log.txt", entries.joinIntoString ("\n"));
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions (real.getFullPathName().toStdString(), mode);
    // Had the log been replaced by a new file instead of being cut, the link would have become a
    // plain file or the permissions would have changed.
    fs::create_symlink (real.getFullPathName().toStdString(), folder["Synth_Log.txt"].getFullPathName().toStdString());

    {
        ConsoleLog log (false);
        log.openLogFileIfWanted (folder["Synth.csd"], "form logger(1)");
        log.log ("the last entry");
        log.flushLog();
    }

    EXPECT_TRUE (folder["Synth_Log.txt"].isSymbolicLink());
    EXPECT_EQ (fs::status (real.getFullPathName().toStdString()).permissions(), mode);

    const auto lines = juce::StringArray::fromLines (real.loadFileAsString());
    EXPECT_LT (real.getSize(), 129 * 1024);
    // The kept part starts with the line break itself, so the first line is empty and the second
    // is a whole entry.
    EXPECT_EQ (lines[0], "") << "cut where a line ends";
    EXPECT_THAT (lines[1].toStdString(), testing::MatchesRegex ("entry [0-9]+ \\.{10}"));
    EXPECT_TRUE (lines.contains (entries[entries.size() - 1]));
    EXPECT_EQ (lines[lines.size() - 2], "the last entry");
}

} // namespace
} // namespace orvanta::test
