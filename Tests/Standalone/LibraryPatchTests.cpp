/*
 * Checks how a plugin's identifier is read from instrument text, and how identifier and name are
 * written into a library's bytes.
 */
#include "Standalone/Export/LibraryPatch.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

juce::MemoryBlock bytes (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

TEST (LibraryPatch, TheIdentifierIsThatOfTheFirstLiveFormLine)
{
    for (const auto* text : { "\t form pluginID(\"Abcd\")\nform pluginID(\"Late\")", "label\nFORM pluginid(Abcd)",
                              "/*\nform pluginID(\"Dead\")\n*/\nform pluginID(\"Abcd\")" })
        EXPECT_EQ (readPluginIdentifier (text), "Abcd") << text;

    EXPECT_EQ (readPluginIdentifier ("label\n</Orvanta>\nform pluginID(\"Abcd\")"), "");
}

TEST (LibraryPatch, ReplacesPlaceholdersUpToTheLastByteAndNothingElse)
{
    auto library = bytes (juce::String::repeatedString ("QVXK", 11) + "OrvantaEffectNam");

    EXPECT_FALSE (patchIdentifier (library, "abc"));
    EXPECT_TRUE (patchIdentifier (library, "abcd"));
    // The field has 16 bytes. The plain letters and the space take 15 and the é needs two, so it
    // is dropped whole and a space fills the last byte.
    EXPECT_TRUE (patchName (library, juce::String::fromUTF8 ("Fifteen letters\xc3\xa9")));
    EXPECT_FALSE (patchName (library, "again"));
    // Ten of the eleven identifiers are replaced; the eleventh stays.
    EXPECT_EQ (library.toString(), juce::String::repeatedString ("abcd", 10) + "QVXKFifteen letters ");
}

} // namespace
} // namespace orvanta
