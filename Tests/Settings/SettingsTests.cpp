#include "Settings/Settings.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

int read (const char* key)
{
    return appProperties->getUserSettings()->getIntValue (key, -1);
}

TEST (Settings, SurviveARestartAndFallBackOnTheDefaults)
{
    appProperties->getUserSettings()->setValue (SettingKeys::setAlwaysOnTop, 0);
    appProperties->getUserSettings()->setValue (SettingKeys::copeRepoXmlData, juce::XmlElement ("SNIPPETS").toString());
    const auto file = appProperties->getUserSettings()->getFile();
    tearDownSettings();
    const auto written = file.getFileIdentifier();
    setUpSettings();

    EXPECT_EQ (file.getFileIdentifier(), written) << "what JUCE wrote is read as it stands";

    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 0);
    EXPECT_EQ (read (SettingKeys::useOrvantaIO), 1);
    EXPECT_EQ (read (SettingKeys::externalEditor), 0);
    EXPECT_EQ (read (SettingKeys::fontSize), -1);

    tearDownSettings();
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name="));
    setUpSettings();

    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 1);
}

TEST (Settings, ADamagedFileGivesNothingAndIsKeptAsideUntouched)
{
    const auto file = appProperties->getUserSettings()->getFile();
    const auto kept = file.getSiblingFile (file.getFileName() + ".damaged");
    const juce::String front (R"(<PROPERTIES><VALUE name="SetAlwaysOnTop" val="0"/>)");
    const auto deep =
        juce::String::repeatedString ("&lt;a&gt;", 30000) + juce::String::repeatedString ("&lt;/a&gt;", 30000);

    // JUCE's parser looks at each value that begins as XML when it writes the settings.
    for (const auto& damaged : { front + R"(<VALUE name="UseOrvantaIO")",
                                 front + R"(<VALUE name="audioSetup" val="&lt;DEVICESETUP"/></PROPERTIES>)",
                                 front + R"(<VALUE name="x" val=")" + deep + R"("/></PROPERTIES>)" })
    {
        SCOPED_TRACE (damaged.substring (0, 100));
        tearDownSettings();
        ASSERT_TRUE (file.getParentDirectory().createDirectory() && file.replaceWithText (damaged));
        setUpSettings();

        EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 1);
        EXPECT_THAT (takeSettingsProblems().toStdString(), testing::HasSubstr ("could not be read"));

        appProperties->getUserSettings()->setValue (SettingKeys::windowX, 5);
        tearDownSettings();
        EXPECT_EQ (kept.loadFileAsString(), damaged);
        EXPECT_TRUE (kept.deleteFile());
        setUpSettings();
    }
}

TEST (Settings, AValidFileIsReadWholeAndWrittenAsJuceWritesIt)
{
    // JUCE's parser never returns from an instruction followed by text, in the file or in a value.
    const auto file = appProperties->getUserSettings()->getFile();
    const juce::String valid (R"(<PROPERTIES><?app?>
<VALUE name="SetAlwaysOnTop" val="0"/><VALUE name="note" val=" &lt;a&gt;x&lt;?pi?&gt;y&lt;/a&gt;"/>
</PROPERTIES>)");
    tearDownSettings();
    ASSERT_TRUE (file.getParentDirectory().createDirectory() && file.replaceWithText (valid));
    setUpSettings();

    const auto expectAllRead = [&]
    {
        EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 0);
        EXPECT_EQ (appProperties->getUserSettings()->getValue ("note"), "<a>xy</a>");
        EXPECT_EQ (takeSettingsProblems(), "");
    };

    expectAllRead();
    appProperties->getUserSettings()->setValue (SettingKeys::windowX, 5);
    tearDownSettings();
    setUpSettings();
    expectAllRead();
    EXPECT_EQ (read (SettingKeys::windowX), 5);
}

} // namespace
} // namespace orvanta
