/*
 * Checks that a parsed widget can be written as a line of code and read back without change, and
 * that the line looks as expected. The broad tests combine keywords, identifiers and argument
 * lists and leave the comparison to findRoundTripFaults, which returns an empty string when
 * nothing changed. The later ones compare the written text itself, also after properties were
 * edited.
 */
#include "Language/IdentArray.h"
#include "Language/RoundTrip.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

const auto keywords = juce::StringArray::fromTokens (
    "hslider vslider rslider numberbox button checkbox combobox popupmenu xypad filebutton recordbutton infobutton "
    "label image groupbox line csoundoutput textbox texteditor keyboard form soundfiler gentable table directorylist "
    "oscserver hostbpm hostppqpos hostplaying hostrecording hosttime",
    false);

// These vary what the writer has to preserve: the number of arguments, quoted and bare ones, the
// colon that nests lists, trailing zeros and the count of decimal places. Many do not suit the
// identifier they are paired with, and must still survive.
const juce::StringArray argumentLists {
    "0",     "-1",          "0.1",          "1234567",          "\"vu\"",
    "\" \"", "3, 4",        "\"a\", \"b\"", "1, 2:3",           "0, 1, 0.5",
    "0,9,2", "1, 20, 3, 4", "0, 1, 0.500",  "0.1, 0.9, 0.5, 2", "20, 20000, 440, 0.5, 0.01"
};

juce::String rewrite (const juce::String& line)
{
    return OrvantaGUIClass::getOrvantaCodeFromIdentifiers (OrvantaGUIClass (line).properties);
}

TEST (Writer, EveryKeywordWithEveryIdentifierReadsBackTheSame)
{
    for (const auto& keyword : keywords)
    {
        // The bare keyword goes first, so that a fault in its defaults is not blamed on an
        // identifier. ASSERT stops at the first fault, where EXPECT could report the same one for
        // thousands of combinations.
        ASSERT_EQ (test::findRoundTripFaults (keyword), "");

        for (const auto& name : *IdentArray::getInstance())
            for (const auto& arguments : argumentLists)
                ASSERT_EQ (test::findRoundTripFaults (keyword + " " + name + "(" + arguments + ")",
                                                      { name == "name" && keyword == "table" ? "name" : "" }),
                           "");
    }
}

TEST (Writer, IdentifiersThatShareAPropertyReadBackTheSame)
{
    // The fixed seed gives the same 2000 lines on every run, so a failure can be repeated.
    juce::Random random (1);
    const auto pick = [&] (const juce::StringArray& from) { return from[random.nextInt (from.size())]; };

    for (int i = 0; i < 2000; ++i)
    {
        auto line = pick (keywords);

        // With twenty identifiers on a line, several often set the same property, and the writer
        // must spell the outcome so that reading it in its own order gives the same result. The
        // name is left out of the comparison.
        for (int n = 0; n < 20; ++n)
            line << " " << pick (*IdentArray::getInstance()) << "(" << pick (argumentLists) << "),";

        ASSERT_EQ (test::findRoundTripFaults (line, { "name" }), "");
    }
}

TEST (Writer, AwkwardLinesReadBackTheSame)
{
    // In range(0, 10000, 5, 1, 0.001) two arguments tie for the longest, one with three decimal
    // places and one with none, so the rewritten line must not tip that balance. A nan can be
    // compared here because describe turns it into text; as a number it would differ from itself.
    for (const auto* line : {
             "label bounds(5, 6, 7, 8) caption(\"a value\"(1\")",
             "label text(\"see bounds(1, 2, 3, 4)\")",
             "button text( \"On\")",
             "rslider range(1000, 2000, 1500, 1, 0.50)",
             "rslider range(0, 10000, 5, 1, 0.001)",
             "hslider range(0, 1, 0.5)",
             "rslider value(0.1) min(nan) max(-inf)",
             "gentable tablenumber(:, 1e30) drawmode(,)",
         })
        EXPECT_EQ (test::findRoundTripFaults (line), "");

    // Places held only by zeros in front or by an exponent follow the numbers: no plain spelling keeps them.
    for (const auto* line : { "rslider range(0, 0000100, 5, 1, 0.0002)", "rslider range(0, 1e-5, 0)" })
        EXPECT_EQ (test::findRoundTripFaults (line, { "decimalplaces" }), "");
}

TEST (Writer, ArrangesALineAsPeopleWriteIt)
{
    // Identifiers come out in the writer's order, not the line's, with two blanks before the group
    // that starts at the colour. Colours by name become four numbers, and small numbers are
    // spelled without an exponent. In the xypad case, the fourth argument of rangey turns up in
    // rangex too, which was given none.
    const std::pair<const char*, const char*> cases[] = {
        { "numberbox colour(red) range(0, 1234567, 0.1, 1, 0.0000001) channel(\"n\") visible(0) name(\"mine\")",
          "numberbox bounds(10, 10, 100, 22), channel(\"n\"), range(0, 1234567, 0.1, 1, 0.0000001), name(\"mine\"), "
          "visible(0),  colour(255, 0, 0, 255), fontcolour(160, 160, 160, 255), " },
        { "button items(\"On\", \"Off\") value(0.1)",
          "button bounds(10, 10, 80, 40), channel(\"buttonchan\"), text(\"On\", \"Off\"), latched(1),  "
          "colour(0, 0, 0, 255), fontcolour(255, 255, 255, 255), value(0.1), " },
        { "xypad rangey(0, 2, 1, 3) rangex(0, 1, 0.5) channel(\"x\",\"y\")",
          "xypad bounds(10, 10, 200, 200), channel(\"x\", \"y\"), rangex(0, 1, 0.5, 3), rangey(0, 2, 1, 3),  "
          "colour(0, 255, 0, 255), fontcolour(100, 149, 237, 255), " },
        { "oscserver socket(\"localhost\", 9000)", "oscserver socket(\"localhost\", 9000),  " },
    };

    for (const auto& [line, expected] : cases)
        EXPECT_EQ (rewrite (line), expected);

    // The shortest spelling that shows as many decimal places.
    EXPECT_THAT (rewrite ("rslider range(0, 1, 0.5)").toStdString(), testing::HasSubstr (" range(0, 1, 0.5), "));
    EXPECT_THAT (rewrite ("rslider range(0, 1e-5, 0)").toStdString(), testing::HasSubstr (" range(0, 0.00001, 0), "));
}

TEST (Writer, AnEditedRangeIsSpelledAsPeopleWriteNumbers)
{
    // One edit of a parsed widget: the property to set, its new value, and the text that the
    // rewritten line must contain.
    struct Case
    {
        const char* line;
        // A reference suffices, as the identifiers in OrvantaIDs outlive the test.
        const juce::Identifier& edited;
        float to;
        // The blank in front keeps another identifier that ends in "range" from matching, and the
        // closing bracket rules out extra arguments.
        const char* expected;
    };

    // The places that the widget showed are kept by zeros behind a point; a number that needs more gets them.
    const Case cases[] = {
        { "rslider range(0, 10, 5)", OrvantaIDs::value, 2.5f, " range(0, 10, 2.5), " },
        { "rslider range(0, 1, 0)", OrvantaIDs::value, 0.001f, " range(0, 1, 0.001), " },
        { "hslider range(0, 1, 0.5)", OrvantaIDs::value, 0.25f, " range(0, 1, 0.25), " },
        { "numberbox range(0, 10, 1.50)", OrvantaIDs::value, 2, " range(0, 10, 2.00), " },
        { "vslider range(-1, 1, 0)", OrvantaIDs::value, -0.5f, " range(-1, 1, -0.50), " },
        { "rslider range(0, 100, 50)", OrvantaIDs::max, 1000, " range(0, 1000, 50), " },
        { "rslider range(0, 1, 0.5)", OrvantaIDs::max, 0.125f, " range(0, 0.125, 0.5), " },
        { "rslider range(0, 100, 50, 1, 1)", OrvantaIDs::min, 5, " range(5, 100, 50, 1, 1), " },
        { "rslider range(0, 10, 5)", OrvantaIDs::sliderincr, 0.25f, " range(0, 10, 5, 1, 0.25), " },
    };

    for (const auto& [line, edited, to, expected] : cases)
    {
        OrvantaGUIClass widget (line);
        // Only this property changes and nothing is parsed again, so the writer has to bring it
        // together with the rest of the range.
        widget.setNumProp (edited, to);
        EXPECT_THAT (OrvantaGUIClass::getOrvantaCodeFromIdentifiers (widget.properties).toStdString(),
                     testing::HasSubstr (expected))
            << line;
    }
}

TEST (Writer, WritesPropertiesThatWereEditedAfterParsing)
{
    OrvantaGUIClass widget ("gentable tablenumber(1:2) range(0, 1, 0.5)");
    // The value has no identifier of its own here: it must appear as the third argument of range.
    widget.setNumProp (OrvantaIDs::value, 0.3f);
    widget.setNumProp (OrvantaIDs::lineNumber, 4);
    // This replaces the list that the parser built from 1:2, so the colon must be gone from the
    // written line.
    widget.setStringArrayProp (OrvantaIDs::tablenumber, juce::Array<juce::var> { 5, 6 });
    // Parsing stores a colour as one hexadecimal string; a list of four numbers must be written
    // just as well.
    widget.setStringArrayProp (OrvantaIDs::colour, juce::Array<juce::var> { 1, 2, 3, 4 });

    using testing::HasSubstr;
    EXPECT_THAT (OrvantaGUIClass::getOrvantaCodeFromIdentifiers (widget.properties).toStdString(),
                 AllOf (HasSubstr ("range(0, 1, 0.3)"), HasSubstr ("tablenumber(5,6)"),
                        HasSubstr (" colour(1, 2, 3, 4)"), Not (HasSubstr ("linenumber"))));
}

} // namespace
} // namespace orvanta
