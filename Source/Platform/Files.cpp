#include "Platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace orvanta::platform
{
namespace
{

class Descriptor
{
public:
    explicit Descriptor (int opened) : handle (opened) {}
    ~Descriptor() { close(); }

    int get() const { return handle; }
    bool isOpen() const { return handle >= 0; }
    bool close() { return isOpen() && ::close (std::exchange (handle, -1)) == 0; }

private:
    int handle;

    JUCE_DECLARE_NON_COPYABLE (Descriptor)
};

juce::Result failure (const char* verb, const juce::File& file, const juce::String& reason)
{
    return juce::Result::fail (juce::String ("Could not ") + verb + " " + file.getFullPathName() + ": " + reason);
}

juce::Result failure (const char* verb, const juce::File& file, int error)
{
    return failure (verb, file, juce::String (std::generic_category().message (error)));
}

/** The end of a chain of symbolic links, which need not exist. */
juce::File followLinks (juce::File file)
{
    constexpr int longestChain = 40;

    for (int i = 0; i < longestChain && file.isSymbolicLink(); ++i)
    {
        // Joined as text: only the system knows where ".." leads from a folder that is itself a link.
        const auto target = file.getNativeLinkedTarget();
        file = juce::File::createFileWithoutCheckingPath (
            target.startsWithChar ('/') ? target : file.getParentDirectory().getFullPathName() + "/" + target);
    }

    return file;
}

bool writeAll (int handle, const char* data, size_t size)
{
    while (size > 0)
    {
        const auto written = ::write (handle, data, size);

        if (written < 0 && errno != EINTR)
            return false;

        const auto done = (size_t) std::max<ssize_t> (written, 0);
        data += done;
        size -= done;
    }

    return true;
}

/** Why an existing file may not be replaced, as an error number; 0 if it may. */
int refusalToReplace (const char* path, const struct stat& status)
{
    if (! S_ISREG (status.st_mode))
        return S_ISDIR (status.st_mode) ? EISDIR : EINVAL;

    // Renaming would get past a write protection, and so would root.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;

    // On a read-only file system this says so, rather than that permission is denied.
    return ::access (path, W_OK) != 0 ? errno : 0;
}

bool takeOverPermissions (int handle, const struct stat& status)
{
    // Only root may give a file away, but a member may keep its group, which others of that group need to save it.
    // Some file systems have no owners or modes: neither is a reason not to save.
    [[maybe_unused]] const bool kept =
        ::fchown (handle, status.st_uid, status.st_gid) == 0 || ::fchown (handle, (uid_t) -1, status.st_gid) == 0;

    return ::fchmod (handle, status.st_mode & ALLPERMS) == 0 || errno == EPERM || errno == ENOTSUP;
}

bool matchesAny (const juce::String& name, const juce::StringArray& patterns)
{
    return std::any_of (patterns.begin(), patterns.end(),
                        [&] (const juce::String& pattern) { return name.matchesWildcard (pattern, true); });
}

} // namespace

juce::File resolvePath (const juce::File& folder, const juce::String& name)
{
    const auto literal = folder.getChildFile (name);
    return name.containsChar ('\\') && ! literal.exists() ? folder.getChildFile (name.replaceCharacter ('\\', '/'))
                                                          : literal;
}

bool isBeforeByPath (const juce::File& a, const juce::File& b)
{
    const auto order = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
    return order != 0 ? order < 0 : a.getFullPathName() < b.getFullPathName();
}

juce::Array<juce::File> listFolder (const juce::File& folder, const juce::String& wildcard, int whatToLookFor,
                                    bool recursive)
{
    // JUCE's own matching ignores case only for a single pattern without recursion.
    auto patterns = juce::StringArray::fromTokens (wildcard, ";,", "\"'");
    patterns.trim();
    patterns.removeEmptyStrings();

    auto files = folder.findChildFiles (whatToLookFor, recursive, "*", juce::File::FollowSymlinks::noCycles);

    if (! patterns.isEmpty())
        files.removeIf ([&] (const juce::File& file) { return ! matchesAny (file.getFileName(), patterns); });

    std::sort (files.begin(), files.end(), isBeforeByPath);
    return files;
}

juce::Result readFile (const juce::File& file, juce::MemoryBlock& bytes)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor source (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status = {};

    if (! source.isOpen() || ::fstat (source.get(), &status) != 0)
        return failure ("read", file, errno);

    if (! S_ISREG (status.st_mode))
        return failure ("read", file, "It is not a file");

    juce::MemoryOutputStream content ((size_t) status.st_size);
    std::array<char, 16384> chunk;

    while (const auto count = ::read (source.get(), chunk.data(), chunk.size()))
    {
        if (count > 0)
            content.write (chunk.data(), (size_t) count);
        else if (errno != EINTR)
            return failure ("read", file, errno);
    }

    bytes = content.getMemoryBlock();
    return juce::Result::ok();
}

juce::Result readTextFile (const juce::File& file, DecodedText& text)
{
    juce::MemoryBlock bytes;

    if (auto result = readFile (file, bytes); result.failed())
        return result;

    // As text, binary data would be cut short.
    auto decoded = decodeText (bytes.getData(), bytes.getSize());

    if (! decoded)
        return failure ("read", file, "It is not a text file");

    text = std::move (*decoded);
    return juce::Result::ok();
}

juce::Result readTextFile (const juce::File& file, juce::String& text)
{
    DecodedText decoded;
    auto result = readTextFile (file, decoded);

    if (result.wasOk())
        text = decoded.text;

    return result;
}

juce::String loadTextFile (const juce::File& file)
{
    DecodedText decoded;
    return readTextFile (file, decoded).wasOk() ? decoded.text : juce::String();
}

juce::Result checkWritable (const juce::File& file)
{
    const auto target = followLinks (file);
    const auto path = target.getFullPathName().toStdString();
    struct stat old = {};

    if (const auto error = ::stat (path.c_str(), &old) == 0 ? refusalToReplace (path.c_str(), old) : errno;
        error != 0 && error != ENOENT)
        return failure ("write", file, error);

    // The temporary and the rename need the folder, or the one in which it would be made.
    auto folder = target.getParentDirectory();

    while (! folder.isDirectory() && folder != folder.getParentDirectory())
        folder = folder.getParentDirectory();

    return ::access (folder.getFullPathName().toRawUTF8(), W_OK | X_OK) == 0 ? juce::Result::ok()
                                                                             : failure ("write", file, errno);
}

juce::Result writeFile (const juce::File& file, const void* data, size_t size)
{
    const auto target = followLinks (file);
    const auto path = target.getFullPathName().toStdString();
    struct stat old = {};
    const bool exists = ::stat (path.c_str(), &old) == 0;

    if (const auto error = exists ? refusalToReplace (path.c_str(), old) : errno; error != 0 && error != ENOENT)
        return failure ("write", file, error);

    const auto temporary =
        (target.getParentDirectory().getFullPathName() + "/.orvanta-" + juce::Uuid().toString()).toStdString();
    Descriptor output (::open (temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));

    if (output.isOpen() && (! exists || takeOverPermissions (output.get(), old))
        && writeAll (output.get(), static_cast<const char*> (data), size) && ::fsync (output.get()) == 0
        && output.close() && ::rename (temporary.c_str(), path.c_str()) == 0)
        return juce::Result::ok();

    const auto error = errno;
    ::unlink (temporary.c_str());
    return failure ("write", file, error);
}

juce::Result writeTextFile (const juce::File& file, const juce::String& text)
{
    return writeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

FileLock::FileLock (const juce::File& file)
{
    const auto target = followLinks (file);
    const auto path = target.getSiblingFile ("." + target.getFileName() + ".lock").getFullPathName();

    // Left in place: removing it would let a third take a lock on a new file while the second holds the old one.
    handle = ::open (path.toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, DEFFILEMODE);
    const auto error = errno;

    // One that another user made is locked as well with reading alone.
    if (handle < 0)
        handle = ::open (path.toRawUTF8(), O_RDONLY | O_CLOEXEC);

    if (handle < 0)
    {
        result = failure ("write", file, error);
        return;
    }

    // Where the file system has no locks, as some network disks, this still writes whole, as ever.
    while (::flock (handle, LOCK_EX) != 0 && errno == EINTR)
        continue;
}

FileLock::~FileLock()
{
    // Closing lets the lock go.
    if (handle >= 0)
        ::close (handle);
}

} // namespace orvanta::platform
