/*
 * Puts a settings file where writing fails even for root, and takes the protection away again.
 * ReadOnlyFolder uses a bind mount and ImmutableFile a file flag; both then check that writing is
 * refused and keep a message if something went wrong. getSettingsRoads() pairs each way of placing
 * the file with what is expected of it. Roads that need a protection store it in the caller's
 * HeldProtections, which must outlive the calls to make().
 */
#include "Support/Protection.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvanta::test
{
namespace
{

// Reads errno, so it has to follow the failed call closely.
juce::String describeError (const char* what)
{
    return juce::String (what) + " failed: " + juce::String (std::strerror (errno));
}

/** Whether writing is refused where it was tried, so that a test never passes on a protection that is not there. */
juce::String checkRefused (const juce::String& path, const char* what)
{
    return ::access (path.toRawUTF8(), W_OK) == 0 ? juce::String (what) + " did not stop writing here" : juce::String();
}

bool setImmutable (const juce::String& path, bool immutable)
{
    // Reading is enough to change the flags, and an immutable file could not be opened for writing
    // when its flag is to be cleared.
    const auto handle = ::open (path.toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);

    if (handle < 0)
        return false;

    int flags = 0;
    // The present flags are read first, so that the others stay as they are. If that fails,
    // nothing is set.
    bool done = ::ioctl (handle, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl (handle, FS_IOC_SETFLAGS, &flags) == 0;
    ::close (handle);
    return done;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder (const juce::File& folder) : path (folder.getFullPathName())
{
    // Linux makes a bind mount read-only in a second step, a remount. isMounted is set between the
    // two, so that the destructor unmounts even if the second fails.
    if (::mount (path.toRawUTF8(), path.toRawUTF8(), nullptr, MS_BIND, nullptr) != 0)
    {
        failure = describeError ("Mounting a folder (as root, with the right to mount)");
        return;
    }

    isMounted = true;

    if (::mount (nullptr, path.toRawUTF8(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        failure = describeError ("Mounting a folder read-only");
    else
        failure = checkRefused (path, "A read-only mount");
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Detaching works even while something in the folder is still open.
    if (isMounted)
        ::umount2 (path.toRawUTF8(), MNT_DETACH);
}

ImmutableFile::ImmutableFile (const juce::File& file) : path (file.getFullPathName())
{
    isImmutable = setImmutable (path, true);
    failure = isImmutable ? checkRefused (path, "Making a file immutable")
                          : describeError ("Making a file immutable (as root, on a disk that knows it)");
}

ImmutableFile::~ImmutableFile()
{
    if (isImmutable)
        setImmutable (path, false);
}

std::vector<SettingsRoad> getSettingsRoads (const juce::String& text, HeldProtections& held)
{
    namespace fs = std::filesystem;

    const auto writeText = [text] (const juce::File& file) { return file.replaceWithText (text) ? "" : "no file"; };

    return {
        { "a plain file", [=] (const juce::File& file, auto&) { return juce::String (writeText (file)); }, true, true,
          nullptr },
        { "a link into a folder of dotfiles",
          [text] (const juce::File& file, const TempFolder& elsewhere)
          {
              // write() makes the target first. A link that cannot be made throws, and gives no
              // reason back.
              fs::create_symlink (elsewhere.write ("dotfiles/Orvanta.settings", text).getFullPathName().toStdString(),
                                  file.getFullPathName().toStdString());
              return juce::String();
          },
          true, true, nullptr },
        { "a read-only disk",
          [=, &held] (const juce::File& file, auto&)
          {
              // The text has to be there before the protection, which would refuse it.
              writeText (file);
              held.readOnly = std::make_unique<ReadOnlyFolder> (file.getParentDirectory());
              return held.readOnly->getFailure();
          },
          true, false, "Read-only file system" },
        { "an immutable file",
          [=, &held] (const juce::File& file, auto&)
          {
              writeText (file);
              held.immutable = std::make_unique<ImmutableFile> (file);
              return held.immutable->getFailure();
          },
          true, false, "Operation not permitted" },
        { "a folder in its place",
          [] (const juce::File& file, auto&) { return file.createDirectory().getErrorMessage(); }, false, false,
          "It is not a file" },
    };
}

} // namespace orvanta::test
