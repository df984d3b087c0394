/*
 * Checks findExamples() against a small folder tree. The fixture writes empty files and a link
 * back to the root; the test then compares whole groups, so names, files and their order all
 * count.
 */
#include "Standalone/InstrumentLists.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

struct Examples : testing::Test
{
    Examples()
    {
        for (const auto* name : { "loose.csd", "A/top.csd", "A/B/one.csd", "A/B/Two.csd", "A/B/notes.txt",
                                  "C/three.CSD", "D/E/F/G/deep.csd", "Empty/notes.txt" })
            folder.write (name, {});

        // A link that leads back up would be walked for ever.
        folder["A/B/up"].createSymbolicLink (folder.get(), true);
    }

    std::vector<ExampleGroup> find (ExampleLimits limits = {}) const
    {
        return findExamples (
            folder.get(), [] { return false; }, limits);
    }

    ExampleGroup group (const char* name, std::initializer_list<const char*> files) const
    {
        ExampleGroup made { name, {} };

        for (const auto* file : files)
            made.files.add (folder[file]);

        return made;
    }

    TempFolder folder;
};

TEST_F (Examples, AreTheInstrumentsOfInnermostFoldersAndNoLinkIsFollowed)
{
    // A group is named after its path, A/B giving A-B, and its files are sorted without regard to
    // case, so one.csd comes before Two.csd. loose.csd and A/top.csd are left out because folders
    // lie beside them.
    const std::vector expected { group ("A-B", { "A/B/one.csd", "A/B/Two.csd" }), group ("C", { "C/three.CSD" }),
                                 group ("D-E-F-G", { "D/E/F/G/deep.csd" }) };
    EXPECT_EQ (find(), expected);

    // Each limit leaves the deepest out first.
    const std::pair<ExampleLimits, std::vector<ExampleGroup>> limited[] = {
        { { .depth = 3 }, { expected[0], expected[1] } },
        { { .folders = 5 }, { expected[1] } },
        { { .examples = 2 }, { group ("A-B", { "A/B/one.csd" }), expected[1] } },
        { { .examples = 3 }, { expected[0], expected[1] } },
    };

    // Two examples leave room for C/three.CSD and only the first file of the deeper A/B.
    for (const auto& [limits, found] : limited)
        EXPECT_EQ (find (limits), found);

    // A callback that returns true ends the search with nothing found.
    EXPECT_TRUE (findExamples (folder.get(), [] { return true; }).empty());
}

} // namespace
} // namespace orvanta::test
