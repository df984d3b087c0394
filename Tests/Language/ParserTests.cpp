/*
 * Pins down what the parser makes of a line of widget code: the properties it fills, the defaults
 * it keeps and the oddities of its grammar. Most tests hand a table of cases to check, which
 * parses each line afresh and compares one property as text. The Descriptor tests read and edit
 * the parsed object directly, and the last test parses on several threads at once.
 */
#include "Language/RoundTrip.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

// One line of widget code, the property to look up after parsing it, and that property's value as
// describe spells it.
struct Case
{
    const char *line, *property, *expected;
};

// The 3 is the number that default names end in, as in 'rslider3'. Comparing described text tells
// a string from a number and a list from a single value: '5', 5 and [5] all differ, and a property
// that was never set reads as absent.
void check (std::initializer_list<Case> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (test::describe (OrvantaGUIClass (c.line, 3).properties[c.property]), c.expected)
            << c.property << " of " << c.line;
}

TEST (Parser, IdentifiersFillTheirProperties)
{
    // Too few arguments leave the default: bounds(1, 2) keeps left at 10 and midictrl(1) keeps
    // midichan at -99. Derived properties count too, so range(2, 10, ...) gives a range of 8. A
    // colour component wraps at 256: 300 becomes 44, which is 2c in hexadecimal. The fourth
    // component is the alpha, written first, so 128 leads as 80.
    check ({
        { "rslider bounds(10, 20, 65)", "height", "65" },
        { "rslider bounds(1, 2)", "left", "10" },
        { "rslider range(2, 10, 3, 0.5, 0.25)", "range", "8" },
        { "rslider range(2, 10, 3, 0.5, 0.25)", "sliderincr", "0.25" },
        { "rslider value(5px)", "value", "5" },
        { "rslider midictrl(1, 7)", "midictrl", "7" },
        { "rslider midictrl(1)", "midichan", "-99" },
        { "button text( \"On\")", "text", "['On', ' On']" },
        { "combobox items(\"a\",,\"c\")", "text", "['a', '', 'c']" },
        { "combobox items(\"a\", \"b\")", "comborange", "2" },
        { "combobox populate(\"*.wav\", \"loops\")", "workingdir", "'loops'" },
        { "xypad channel(\"x\", \"y\")", "channel", "['x']" },
        { "xypad channel(\"x\", \"y\")", "ychannel", "'y'" },
        { "soundfiler channel(\"x\", \"y\")", "channel", "['x', 'y']" },
        { "gentable tablenumber(1, 2:3)", "tablenumber", "[1, ' 2', '3']" },
        { "gentable tablenumber(1, 2:3)", "tableconfig", "[1, [' 2', '3']]" },
        { "gentable scrubberposition(2.9, 1.5)", "scrubberposition", "[2, 1.5]" },
        { "gentable zoom(2)", "startpos", "-1" },
        { "gentable samplerange(100) zoom(2, 7)", "startpos", "100" },
        { "oscserver socket(\"localhost\", 9000.7)", "oscport", "9000" },
        { "label colour( WhiteSmoke )", "colour", "'fff5f5f5'" },
        { "label colour(mango)", "colour", "'ffffffff'" },
        { "label colour(300, 0, 1)", "colour", "'ff2c0001'" },
        { "label colour(255, 0, 0, 128)", "colour", "'80ff0000'" },
        { "label fontcolour(1, 2)", "fontcolour", "'0'" },
    });
}

TEST (Parser, DecimalPlacesFollowTheLongestArgumentOfRange)
{
    // The argument with the most characters decides, not the one with the most places: in
    // range(1000, 2000, 0.5) the longest have no point, so the result is 0. Eleven places are cut
    // to 8. When no argument has a point the result may still be 2, as for range(0, 1, 0).
    check ({
        { "rslider range(0, 1, 0.5)", "decimalplaces", "1" },
        { "rslider range(0, 1, 0)", "decimalplaces", "2" },
        { "rslider range(0, 100, 50)", "decimalplaces", "0" },
        { "rslider range(1000, 2000, 0.5)", "decimalplaces", "0" },
        { "rslider range(0, 5, 0.12345678901)", "decimalplaces", "8" },
        { "rslider range(0, 123456789012.5, 1)", "decimalplaces", "-1" },
    });
}

TEST (Parser, KeepsTheGrammarThatStoredInstrumentsRelyOn)
{
    // Quotes protect nothing: a comma splits the caption, the first closing bracket ends it, a
    // semicolon loses it, and bounds inside a text is obeyed. An empty bounds() or scale() also
    // discards the text before it, whereas an empty text() leaves the bounds before it in force.
    // Identifiers ignore case and the last of two equal ones wins. A blank before the bracket
    // hides an identifier, but a tab there does not.
    check ({
        { "rslider range(0, 10, 3) min(5)", "min", "0" },
        { "label text(\"hi\") bounds()", "text", "'hello'" },
        { "label bounds(1, 2, 3, 4) text()", "left", "1" },
        { "label text(\"hi\") scale()", "text", "'hello'" },
        { "label text(\"\")", "text", "'hello'" },
        { "form CAPTION(\"Synth\")", "caption", "'Synth'" },
        { "form caption (\"Synth\")", "caption", "''" },
        { "form caption(\"x, y\")", "caption", "'x'" },
        { "form caption(\"a;b\")", "caption", "''" },
        { "form caption(\"a (b) c\")", "caption", "'a (b'" },
        { "label text(\"see bounds(1, 2, 3, 4)\")", "height", "4" },
        { "label pos(1, 1),value(1) value(2)", "value", "2" },
        { "form caption\t(\"Synth\")", "caption", "'Synth'" },
        { "label text(\"a\tb\")", "text", "['ab']" },
    });

    // An unclosed bracket is no error to parse, nor is an unknown identifier that is named in its
    // second argument. An identifier without white space before it returns 1 and leaves the text
    // as it was.
    OrvantaGUIClass label ("label");
    EXPECT_EQ (label.parse (" bounds(1, 2"), 0);
    EXPECT_EQ (label.parse (" text(\"hi\") mine()", "mine"), 0);
    EXPECT_EQ (label.parse ("text(\"no blank before it\")"), 1);
    EXPECT_EQ (label.getStringProp (OrvantaIDs::text), "hi");
}

TEST (Parser, TabsSeparateAsBlanksDo)
{
    // Each spaced line, with tabs at every place where it has white space.
    for (const auto* spaced : { "label bounds(10, 10, 80, 20), text(\"A\")", "rslider value(1) range(0, 1, 0.5)",
                                "button bounds(1, 2, 3, 4) , text(\"On\", \"Off\")", "keyboard value(48)" })
    {
        const OrvantaGUIClass expected (spaced, 3);

        // Single and doubled tabs, and mixtures with a blank in either order, must all count as
        // one separator.
        for (const auto* tabs : { "\t", "\t\t", " \t", "\t " })
        {
            const auto line = juce::String (spaced).replace (" ", tabs);

            for (const auto& [name, value] : expected.properties)
                EXPECT_EQ (test::describe (OrvantaGUIClass (line, 3).properties[name]), test::describe (value))
                    << name.toString() << " of " << line.replace ("\t", "<TAB>");
        }
    }
}

TEST (Parser, KeywordsGiveDefaults)
{
    // Keywords, unlike identifiers, must match exactly: a capital, a leading blank or an unknown
    // word leaves even the type unset. Names end in the number given to the parser, except that a
    // form has none and a table has nothing else.
    check ({
        { "rslider", "name", "'rslider3'" },
        { "table", "name", "'3'" },
        { "form", "name", "'form'" },
        { "filebutton", "basetype", "'layout'" },
        { "directorylist", "name", "'directorylist3'" },
        { "directorylist", "width", "600" },
        { "directorylist", "visible", "1" },
        { "RSLIDER", "type", "absent" },
        { " rslider", "type", "absent" },
        { "vumeter", "type", "absent" },
    });
}

TEST (Descriptor, ReadsAnyValueWithoutFailing)
{
    // The unknown keyword foo brings no defaults, so the position reads as -9999. Numbers too
    // large for their type are held at its limit, nan becomes 0, 3.7 is truncated to 3, and index
    // -1 gives the last element.
    const OrvantaGUIClass widget ("foo size(1e30, nan) items(3.7, 9) tablenumber(1e30)");

    EXPECT_EQ (widget.getComponentBounds(), juce::Rectangle (-9999, -9999, OrvantaGUIClass::largestCoordinate, 0));
    EXPECT_EQ (widget.getIntArrayPropValue (OrvantaIDs::text, 0), 3);
    EXPECT_EQ (widget.getStringArrayPropValue (OrvantaIDs::text, -1), "9");
    EXPECT_EQ (widget.getIntArrayPropValue (OrvantaIDs::tablenumber, 0), std::numeric_limits<int>::max());
    EXPECT_TRUE (OrvantaGUIClass ("texteditor").getStringArrayProp (OrvantaIDs::channel).isEmpty());
    EXPECT_EQ (OrvantaGUIClass ("rslider value(100)").getStringProp (OrvantaIDs::value), "100");
}

TEST (Descriptor, OnlyItsCopiesShareItsLists)
{
    const OrvantaGUIClass original ("combobox");
    // Copying the object does not copy its lists, so the edit through copy shows in original too.
    // Index 4 lies behind the four items and is ignored. A combobox parsed later still starts with
    // Item 1, so the defaults themselves stay untouched.
    auto copy = original;
    copy.setStringArrayPropValue (OrvantaIDs::text, 0, "changed");
    copy.setStringArrayPropValue (OrvantaIDs::text, 4, "never appended");

    EXPECT_EQ (original.getStringArrayProp (OrvantaIDs::text).joinIntoString ("|"), "changed|Item 2|Item 3|Item 4");
    EXPECT_EQ (OrvantaGUIClass ("combobox").getStringProp (OrvantaIDs::text), "Item 1");
}

TEST (ParserThreads, SeveralThreadsParseFromTheFirstCallOn)
{
    // A jthread joins when it is destroyed, so the test cannot end before the last thread has
    // finished.
    std::vector<std::jthread> threads;

    for (int i = 0; i < 4; ++i)
        threads.emplace_back (
            []
            {
                for (int n = 0; n < 200; ++n)
                    EXPECT_EQ (test::findRoundTripFaults ("button text(\"a (b\"), value(0)"), "");
            });
}

} // namespace
} // namespace orvanta
