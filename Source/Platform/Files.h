#pragma once

#include "Platform/TextCodec.h"

/** Paths, folder listings, and the reading and writing of the user's files. Any thread but the audio thread. */
namespace orvanta::platform
{

/** The file that a name in an instrument stands for: an absolute name as it is, any other inside the folder.
    Backslashes separate folders as slashes do, unless a file of exactly that name exists.
*/
juce::File resolvePath (const juce::File& folder, const juce::String& name);

/** The order of listings: by path without regard to case, and by case where nothing else tells two apart. */
bool isBeforeByPath (const juce::File& a, const juce::File& b);

/** What lies in a folder, sorted by path without regard to case, so that an index always means the same file.
    The wildcard ignores case and may list several patterns, separated by semicolons.
*/
juce::Array<juce::File> listFolder (const juce::File& folder, const juce::String& wildcard = "*",
                                    int whatToLookFor = juce::File::findFiles, bool recursive = false);

/** Reads a whole file. On failure the destination is left alone and the result's text is fit to show the user. */
[[nodiscard]] juce::Result readFile (const juce::File& file, juce::MemoryBlock& bytes);

/** As readFile(), decoded as decodeText() does, with the line ends kept. A file that holds binary data fails. */
[[nodiscard]] juce::Result readTextFile (const juce::File& file, DecodedText& text);
[[nodiscard]] juce::Result readTextFile (const juce::File& file, juce::String& text);

/** The same text, or none if the file cannot be read: for a text that is only looked at. */
juce::String loadTextFile (const juce::File& file);

/** Writes a user's file, whole or not at all: into a temporary beside it, which is checked and then renamed.
    Permissions and symbolic links are kept. The folder must exist. A failure's text is fit to show the user.
*/
[[nodiscard]] juce::Result writeFile (const juce::File& file, const void* data, size_t size);

/** Why writeFile() could not write the file, once any missing folder is made, without writing anything. */
[[nodiscard]] juce::Result checkWritable (const juce::File& file);

/** As writeFile(), in UTF-8 and with the line ends as given. */
[[nodiscard]] juce::Result writeTextFile (const juce::File& file, const juce::String& text);

/** An advisory lock on a file that writeFile() replaces, held for as long as this exists, so that reading, changing
    and writing the file is one step for each who takes it, in this process or another. It waits for the lock, which
    lies on a hidden file beside the end of the file's links, as the file itself is replaced by each write.
*/
class FileLock
{
public:
    explicit FileLock (const juce::File& file);
    ~FileLock();

    /** Why the lock could not be taken: as writeFile() reports for the file, which it could not write either. */
    const juce::Result& getResult() const { return result; }

private:
    int handle = -1;
    juce::Result result = juce::Result::ok();

    JUCE_DECLARE_NON_COPYABLE (FileLock)
};

} // namespace orvanta::platform
