#include "Rig.h"

#include <sndfile.h>
#include <sys/mount.h>
#include <thread>

namespace orvanta::test
{
namespace
{

/** A small disk of its own over a folder, for as long as it exists. */
class SmallDisk
{
public:
    SmallDisk (const juce::File& folder, const char* size)
        : path (folder.getFullPathName()),
          isMounted (::mount ("none", path.toRawUTF8(), "tmpfs", 0, (juce::String ("size=") + size).toRawUTF8()) == 0)
    {
    }

    ~SmallDisk()
    {
        if (isMounted)
            ::umount (path.toRawUTF8());
    }

    const juce::String path;
    const bool isMounted;
};

TEST (Recording, ARecordingCutShortByAFullDiskIsKeptAsItIs)
{
    const Rig rig ({ .orchestra = "instr 1\nouts a(0.5), a(-0.25)\nendin", .score = "i1 0 z" }, 48000);
    const SmallDisk disk (rig.folder.get(), "600k");
    ASSERT_TRUE (disk.isMounted) << "mounting needs root";

    // More than the disk holds, at a pace that the recorder's thread can follow.
    ASSERT_TRUE (rig->startRecording().wasOk());

    for (int step = 0; step < 50; ++step)
    {
        rig.render (8192);
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }

    const auto result = rig->stopRecording();
    EXPECT_THAT (result.getErrorMessage().toStdString(), testing::HasSubstr ("the disk is full"));

    // Read by another library, which says in its log where a header and its data disagree.
    SF_INFO info {};
    auto* const sound = sf_open (rig->getRecordingFile().getFullPathName().toRawUTF8(), SFM_READ, &info);
    ASSERT_NE (sound, nullptr) << sf_strerror (nullptr);

    char log[4096] = {};
    sf_command (sound, SFC_GET_LOG_INFO, log, sizeof (log));
    EXPECT_THAT (std::string (log), testing::Not (testing::HasSubstr ("should be")));

    const auto headerBytes = rig->getRecordingFile().getSize() - info.frames * 4;
    EXPECT_TRUE (headerBytes >= 44 && headerBytes < 1024) << headerBytes << " bytes before the frames";
    EXPECT_GT (info.frames, 100000);

    std::vector<float> last (2);
    ASSERT_EQ (sf_seek (sound, info.frames - 1, SEEK_SET), info.frames - 1);
    ASSERT_EQ (sf_readf_float (sound, last.data(), 1), 1);
    EXPECT_NEAR (last[0], 0.5, 1e-4);
    EXPECT_NEAR (last[1], -0.25, 1e-4);
    sf_close (sound);
}

} // namespace
} // namespace orvanta::test
