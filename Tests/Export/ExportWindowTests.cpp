/*
 * Plugin export is tested through its dialogs and by what lands on disk. One test drives the whole
 * program and has another host's scanner read the result; the others call the exporter directly,
 * with AlertResponder answering the message boxes and chooseSoon() the file dialog. The libraries
 * are then loaded with HostedPlugin, or compared by content and file identity.
 */
#include "EndToEnd/Driver/Application.h"
#include "Export/Exporting.h"
#include "Export/HostedPlugin.h"
#include "Platform/Files.h"

namespace orvanta::test
{
namespace
{

using testing::HasSubstr;

/** Confirms the export's modal file dialog, which keeps the test itself waiting. */
void chooseSoon (const juce::File& file)
{
    // Must be called before the export: the call is queued now and runs inside the dialog's own
    // modal loop. Queued afterwards it would come too late, as the export does not return until
    // the dialog is closed.
    juce::MessageManager::callAsync (
        [file]
        {
            auto& browser = waitForFileDialog();
            // A folder becomes the root with no name typed, as a batch needs; a file is named
            // within its parent.
            browser.setRoot (file.isDirectory() ? file : file.getParentDirectory());
            browser.setFileName (file.isDirectory() ? "" : file.getFileName());
            // Leaving with 1 is what the dialog's OK button does.
            browser.findParentComponentOfClass<juce::FileChooserDialogBox>()->exitModalState (1);
        });
}

struct Export : Exporting
{
    Export()
    {
        // With a window on top, as the main window is, the dialogs are JUCE's own on any desktop.
        window.setAlwaysOnTop (true);
        window.setVisible (true);
    }

    juce::DocumentWindow window { "Main", juce::Colours::black, 0 };
    const juce::String text = Instrument { .gui = form }.toText();
};

TEST_F (Exporting, AnotherHostsScannerReadsWhatTheMenuExports)
{
    Application app;
    app.open (folder.write ("Warm Pad.csd",
                            Instrument { .gui = "  form size(300, 100), caption(\"Pad\"), pluginID(\"WPad\")\n"
                                                "rslider\nxypad\nlabel" }
                                .toText()),
              "Pad");
    app.chooseOption ({ "Export...", "Plugin Synth" });
    Application::answer ("Ok");

    // The path is passed as $0 and not pasted into the script, so the space in "Warm Pad.so" needs
    // no extra quoting. Of the three parameters one is the rslider's and two are the xypad's; the
    // label has none.
    const auto report = run ({ "sh", "-c", "echo \"VST2:$0\" | /usr/lib/*/qtractor/qtractor_plugin_scan",
                               folder["Warm Pad.so"].getFullPathName() });

    // Name, audio and MIDI channels, parameters; then "WPad" as a number.
    EXPECT_THAT (report.toStdString(), AllOf (HasSubstr ("|Warm Pad|2:2|1:1|3:0|"), HasSubstr ("0x57506164")));
    EXPECT_EQ (app.quit(), 0);
}

// The name chosen is b.txt, but the export writes b.so and b.csd. The question has to name b.csd,
// the file that would be lost.
TEST_F (Export, AsksAboutTheFilesThatItReallyWrites)
{
    const auto instrument = folder.write ("a.csd", text);
    const auto other = folder.write ("b.csd", "another instrument");
    AlertResponder alerts ({ "No", "Yes", "Ok" });

    chooseSoon (folder["b.txt"]);
    exporter.exportPlugin (instrument, Type::effect, true);
    EXPECT_TRUE (alerts.messages[0].contains (other.getFullPathName()));
    // After "No" there are still only a.csd and b.csd: no library was left behind either.
    EXPECT_EQ (platform::listFolder (folder.get()).size(), 2);
    EXPECT_EQ (other.loadFileAsString(), "another instrument");

    chooseSoon (folder["b.txt"]);
    exporter.exportPlugin (instrument, Type::effect, true);
    EXPECT_EQ (other.loadFileAsString(), text);
    // Index 2 is the message answered with "Ok"; 0 and 1 took "No" and "Yes".
    EXPECT_TRUE (alerts.messages[2].contains ("Your plugin has been created"));
}

TEST_F (Export, TheInstrumentBesideThePluginIsACopyByteForByte)
{
    // Latin-1, CR LF and no final line end.
    const std::string bytes =
        "<Orvanta>\r\nform size(300, 100), caption(\"Caf\xe9\"), pluginID(\"Tst1\")\r\n</Orvanta>";
    const auto instrument = folder["a.csd"];
    // A lone 0xe9 is not valid UTF-8, so reading this as text and writing it back would change it.
    // Hence raw bytes here and in the comparison.
    instrument.replaceWithData (bytes.data(), bytes.size());
    const AlertResponder alerts;

    chooseSoon (folder["b.so"]);
    exporter.exportPlugin (instrument, Type::effect, true);

    juce::MemoryBlock copied;
    ASSERT_TRUE (platform::readFile (folder["b.csd"], copied));
    EXPECT_EQ (std::string (static_cast<const char*> (copied.getData()), copied.getSize()), bytes);
}

TEST_F (Export, ReplacesALoadedLibraryAndLeavesTheInstrumentAlone)
{
    // While the library is loaded its old file stays in existence, even unlinked, so the new file
    // cannot be given the same identifier.
    const HostedPlugin loaded (exportAs ("a", { .gui = form }));
    const auto oldLibrary = folder["a.so"].getFileIdentifier(), instrument = folder["a.csd"].getFileIdentifier();
    AlertResponder alerts;

    exporter.exportPlugin (folder["a.csd"], Type::synth, false);
    // A new identifier means that the library was replaced and not overwritten in place, which
    // would alter code that is mapped and in use. The instrument is both source and target here,
    // so it must stay the same file.
    EXPECT_NE (folder["a.so"].getFileIdentifier(), oldLibrary);
    EXPECT_EQ (folder["a.csd"].getFileIdentifier(), instrument);
    // The characters "Tst1" as a number, read from the instance that was loaded before the
    // replacement.
    EXPECT_EQ (loaded->uniqueID, 0x54737431);
}

TEST_F (Export, AFailureIsReportedAndEndsIt)
{
    const auto instrument = folder.write ("a.csd", text);
    // Read-only, so that the second export below finds a target it may not replace.
    folder.write ("a.so", "the earlier library").setReadOnly (true);
    // It contains the identifier's mark, so the complaint to expect is that it is no library.
    folder.write ("templates/OrvantaPluginSynth.dat", "QVXK, OrvantaEffectNam, but no library");
    juce::MemoryBlock library;
    ASSERT_TRUE (platform::readFile (getBuildFolder().getChildFile ("bin/OrvantaPluginEffect.dat"), library));
    std::string withoutIdentifier (static_cast<const char*> (library.getData()), library.getSize());

    // The replacement has the same length, so nothing else in the library moves. Searching again
    // from the same place is enough, as the mark there is gone.
    for (auto place = withoutIdentifier.find ("QVXK"); place != std::string::npos;
         place = withoutIdentifier.find ("QVXK", place))
        withoutIdentifier.replace (place, 4, "ABCD");

    ASSERT_TRUE (platform::writeFile (folder["templates/OrvantaPluginEffect.dat"], withoutIdentifier.data(),
                                      withoutIdentifier.size()));
    PluginExporter withBadTemplates (folder["templates"], nullptr);
    AlertResponder alerts;

    // The order of these five calls is the order of the messages in the pattern below, where no
    // part can match across a "|".
    exporter.exportPlugin (folder["missing.csd"], Type::synth, false);
    exporter.exportPlugin (instrument, Type::synth, false);
    folder["a.so"].setReadOnly (false);
    withBadTemplates.exportPlugin (instrument, Type::synth, false);
    withBadTemplates.exportPlugin (instrument, Type::effect, false);
    withBadTemplates.exportPlugin (folder.write ("b.csd", text), Type::effect, false);

    EXPECT_THAT (alerts.messages.joinIntoString ("|").toStdString(),
                 testing::MatchesRegex ("[^|]*You need to open[^|]*\\|[^|]*Problem moving plugin lib[^|]*\\|"
                                        "[^|]*not a plugin library[^|]*\\|[^|]*no place for the plugin's identifier"
                                        "[^|]*\\|[^|]*no place for the plugin's identifier[^|]*"));
    // Three exports to a.so failed, one of them against the read-only file, and none touched it.
    // Where no library existed before, none may appear.
    EXPECT_EQ (folder["a.so"].loadFileAsString(), "the earlier library");
    EXPECT_FALSE (folder["b.so"].exists());
}

TEST_F (Export, ABatchConvertsATreeAndNamesItsFailures)
{
    folder.write ("good.csd", text);
    folder.write ("deep/er/badId.csd", Instrument { .gui = "form pluginID(\"xy\")" }.toText());
    folder.write ("deep/blocked.csd", text);
    // A folder with the library's name keeps the library from being put there.
    folder["deep/blocked.so"].createDirectory();
    AlertResponder alerts;

    chooseSoon (folder.get());
    exporter.batchProcess (Type::effect, true);

    // The wrong identifier gets a message of its own but is not counted as a failure: the summary
    // has 1 of 3, for blocked.csd alone.
    ASSERT_EQ (alerts.messages.size(), 2);
    EXPECT_THAT (alerts.messages[0].toStdString(), AllOf (HasSubstr ("not the right size"), HasSubstr ("badId.csd")));
    EXPECT_THAT (alerts.messages[1].toStdString(), AllOf (HasSubstr ("1 of 3"), HasSubstr ("blocked.csd")));
    EXPECT_EQ (HostedPlugin (folder["good.so"].getFullPathName())->uniqueID, 0x54737431);
    // "xy" is too short to be used, so the library keeps the template's "QVXK", which is this
    // number.
    EXPECT_EQ (HostedPlugin (folder["deep/er/badId.so"].getFullPathName())->uniqueID, 0x5156584b);
}

} // namespace
} // namespace orvanta::test
