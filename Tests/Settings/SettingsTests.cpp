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
    const auto file = appProperties->getUserSettings()->getFile();
    tearDownSettings();
    setUpSettings();

    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 0);
    EXPECT_EQ (read (SettingKeys::useOrvantaIO), 1);
    EXPECT_EQ (read (SettingKeys::externalEditor), 0);
    EXPECT_EQ (read (SettingKeys::fontSize), -1);

    tearDownSettings();
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name="));
    setUpSettings();

    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 1);
}

TEST (Settings, ADamagedFileGivesNothingAndIsKeptAside)
{
    const auto file = appProperties->getUserSettings()->getFile();
    const juce::String damaged (R"(<PROPERTIES><VALUE name="SetAlwaysOnTop" val="0"/><VALUE name="UseOrvantaIO")");
    tearDownSettings();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText (damaged));
    setUpSettings();

    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 1);
    EXPECT_EQ (file.getSiblingFile (file.getFileName() + ".damaged").loadFileAsString(), damaged);
}

} // namespace
} // namespace orvanta
