#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

TEST (CsoundsOwnDevice, PlaysAnInstrumentThatNamesNoOutputAndWritesNoFile)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0);
    const TempFolder folder;
    const JackServer jack;

    // JACK's rate, and room for the dummy driver's uneven pace; but no output.
    Application app (folder.write ("tone.csd", Tone { .options = "-d -+rtaudio=jack -r48000 -b512 -B2048" }.toText()),
                     "Tone");
    jack.waitForPitch (440, "csound6:output1");

    EXPECT_FALSE (folder["test.wav"].exists());
    EXPECT_EQ (app.quit(), 0);
}

} // namespace
} // namespace orvanta::test
