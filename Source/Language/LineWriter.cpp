/*
 * Turns a set of properties back into a line that parse() can read. LineWriter first finds the
 * keyword and builds a descriptor with that keyword's defaults, then prepares the channel, range
 * and table numbers, and after that its constructor sorts the remaining properties into pieces
 * that getLine() joins. An identifier is left out where the defaults already give its value and,
 * for some, where reading it back would alter them. The texts are shaped by how the parser works:
 * it stops at empty parentheses, drops quotes and finds names inside texts.
 */
#include "Language/IdentArray.h"
#include "Language/IdentifierRules.h"
#include "Language/RangeText.h"
#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

namespace ids = OrvantaIDs;
using Names = std::initializer_list<juce::Identifier>;

bool isAmong (const juce::Identifier& name, Names names)
{
    return std::ranges::find (names, name) != names.end();
}

/** Stricter than var's own test, for which a text equals the number that it starts with. */
bool isSame (const juce::var& a, const juce::var& b)
{
    // Lists are equal if they have the same length and equal members, nested lists included. A
    // list of one never equals its single member.
    if (a.isArray() && b.isArray())
        return std::ranges::equal (*a.getArray(), *b.getArray(), isSame);

    // An int and a double compare by value, so 1 and 1.0 are the same, while 1 and "1" are not.
    const auto isNumber = [] (const juce::var& value) { return value.isInt() || value.isDouble(); };
    return isNumber (a) && isNumber (b) ? (double) a == (double) b : a.equalsWithSameType (b);
}

/** The parser finds identifiers inside texts too, but drops quotes only afterwards: a pair of them hides one. */
juce::String hideIdentifiers (const juce::String& text)
{
    // With size among the known identifiers, "size(" in a text becomes size""(, so the scanner no
    // longer sees the name right before the parenthesis. Splitting the arguments removes the
    // quotes and restores the text. Texts without a known name stay as they are.
    const auto occurs = [&] (const juce::String& name) { return text.containsIgnoreCase (name + "("); };
    const bool needed = text.containsChar ('(') && std::ranges::any_of (*IdentArray::getInstance(), occurs);
    return needed ? text.replace ("(", "\"\"(") : text;
}

/** For the identifiers whose numbers are read at single precision. */
juce::String plainText (const juce::var& value)
{
    return value.isDouble() ? platform::toExactText ((float) value) : hideIdentifiers (value.toString());
}

/** For those read at double precision. A number that was merely widened is not written with the noise of that. */
juce::String preciseText (const juce::var& value)
{
    if (! value.isDouble())
        return plainText (value);

    // 0.1 read as a float and widened is 0.10000000149011612, which is longer than 16 characters
    // and survives the trip through float, so it is written from the float. 0.1234567890123456 is
    // long too, but float cannot hold it, so its digits are kept.
    constexpr int longestPlausibleNumber = 16;
    const auto text = platform::toExactText ((double) value);
    return text.length() > longestPlausibleNumber && (float) value == (double) value ? plainText (value) : text;
}

juce::String quotedText (const juce::var& value)
{
    return "\"" + plainText (value) + "\"";
}

juce::String quotedIfText (const juce::var& value)
{
    return value.isString() ? quotedText (value) : plainText (value);
}

// Gives at least one text: a single value counts as a list of one, and an empty list gives one
// empty text, which identifier() then turns into a blank.
juce::StringArray textsOf (const juce::var& value, juce::String (*toText) (const juce::var&))
{
    juce::StringArray texts;

    for (int i = 0; i < std::max (1, value.size()); ++i)
        texts.add (toText (value.isArray() ? (*value.getArray())[i] : value));

    return texts;
}

juce::String identifier (const juce::String& name, const juce::StringArray& arguments, const char* separator = ", ")
{
    // Empty parentheses would end the parser's scan, and empty quotes are no argument; a blank is an empty one.
    const auto joined = arguments.joinIntoString (separator);
    // An empty text and a bare pair of quotes both become " ", so file with an empty value is
    // written as file(" "). The trailing comma and blank are needed as well: the scanner only
    // finds the next name after a separator.
    return name + "(" + (joined.containsOnly ("\"") ? "\" \"" : joined) + "), ";
}

//==============================================================================
class LineWriter
{
public:
    explicit LineWriter (const juce::NamedValueSet& toWrite) : properties (toWrite)
    {
        // By now the channel, range and table numbers are complete, because members are
        // initialised before this body runs. write() relies on that when it asks whether there is
        // a range.
        for (const auto& property : properties)
            write (property.name, property.value);
    }

    juce::String getLine() const
    {
        // The keyword must come first and be followed by a blank, as the descriptor's constructor
        // reads it up to there. The order of the other pieces does not decide which value wins,
        // since parse() follows the order of its rules.
        const auto start = keyword + " " + geometry() + channel + range + axisRanges() + general + " ";
        return start + tableNumbers + drawMode + amplitudeRange + colours + resizeMode + value;
    }

private:
    bool has (const juce::Identifier& name) const { return properties.contains (name); }

    bool differs (Names names) const
    {
        // A property missing on both sides counts as the same, and one missing on a single side as
        // different.
        return std::ranges::any_of (names, [this] (const auto& name)
                                    { return ! isSame (properties[name], defaults.properties[name]); });
    }

    juce::String textOr (const juce::Identifier& name, const char* fallback) const
    {
        return has (name) ? plainText (properties[name]) : fallback;
    }

    /** The identifier, unless its properties hold their defaults and reading it back would change them. A default
        such as tablenumber -1 is a single number, for example, where the parser stores a list.
    */
    juce::String ifFaithful (Names names, const juce::String& text) const
    {
        // A changed value is written even if the parser will store it in another form, since
        // leaving it out would lose it.
        if (differs (names))
            return text;

        auto readBack = defaults;
        // The keyword in front gives the identifier the blank that the scanner needs before a
        // name.
        readBack.parse (keyword + " " + text);

        const auto isDefault = [this] (const auto& property)
        { return isSame (property.value, defaults.properties[property.name]); };

        // Looks at all properties after the reading, not just the named ones, so an identifier
        // that also adds or changes some other property is left out.
        return std::all_of (readBack.properties.begin(), readBack.properties.end(), isDefault) ? text : "";
    }

    juce::String ifChanged (Names names, const juce::String& text) const { return differs (names) ? text : ""; }

    // Puts one property into the piece of the line where it belongs. The value is left out when
    // there is a range, since range() carries it as its third argument.
    void write (const juce::Identifier& name, const juce::var& content)
    {
        const auto word = name.toString();
        const auto compact = [&] (auto toText)
        { return ifFaithful ({ name }, identifier (word, textsOf (content, toText), ",")); };

        // An empty text is still written if the default is not empty: a label whose "hello" was
        // cleared needs text(" "), or it would come back as "hello".
        if (isWrittenElsewhereOrDerived (name) || (content.toString().isEmpty() && ! differs ({ name })))
            return;

        // Colours are written even when they equal the defaults.
        if (isAmong (name, { ids::colour, ids::fontcolour, ids::trackercolour, ids::fillcolour, ids::outlinecolour,
                             ids::textcolour }))
            colours += identifier (word, colourComponents (content));
        else if (name == ids::drawmode)
            drawMode = compact (plainText);
        else if (name == ids::amprange)
            amplitudeRange = compact (plainText);
        else if (name == ids::resizemode)
            resizeMode = compact (plainText);
        else if (name == ids::value)
            value = range.isEmpty() ? compact (plainText) : "";
        else
            general += generalIdentifier (name, content);
    }

    // Lists what write() must not give an identifier of its own. A property that is not listed is
    // written under its own name, so a new one belongs here if another identifier carries it, as
    // midictrl() carries midichan, or if it is derived.
    static bool isWrittenElsewhereOrDerived (const juce::Identifier& name)
    {
        // clang-format off
        return isAmong (name, { ids::type, ids::left, ids::top, ids::width, ids::height, ids::channel, ids::xchannel,
                                ids::ychannel, ids::sliderskew, ids::sliderincr, ids::minx, ids::maxx, ids::valuex,
                                ids::miny, ids::maxy, ids::valuey, ids::midictrl, ids::oscport, ids::workingdir,
                                ids::startpos, ids::tablenumber, ids::tableconfig, ids::decimalplaces,

                                ids::basetype, ids::range, ids::rangex, ids::rangey, ids::comborange, ids::populate,
                                ids::scalex, ids::scaley, ids::child, ids::lineNumber, ids::reltoplant,
                                ids::xyautoindex, ids::xychannel, ids::identchannelmessage });
        // clang-format on
    }

    juce::String generalIdentifier (const juce::Identifier& name, const juce::var& content) const
    {
        // Writes a pair of properties under one word, or just the first of them when the second is
        // not used.
        const auto withSecond = [&] (const char* word, const juce::var& first, const juce::Identifier& second,
                                     bool used) {
            return identifier (word,
                               textsOf (used ? List { first, properties[second] } : List { first }, quotedIfText));
        };

        if (name == ids::midichan)
            return ifChanged ({ name, ids::midictrl }, withSecond ("midictrl", content, ids::midictrl, true));

        if (name == ids::oscaddress)
            return withSecond ("socket", content, ids::oscport, true);

        if (name == ids::filetype)
            return withSecond ("populate", content, ids::workingdir, has (ids::workingdir));

        // Here the start comes first and the end second. An end of -1 is left out, so a start of
        // 100 gives samplerange(100).
        if (name == ids::endpos)
            return withSecond ("samplerange", properties[ids::startpos], name, ! isSame (content, -1));

        if (name == ids::zoom)
        {
            // The start goes into zoom() only if there is no endpos, whose samplerange() would
            // carry it already. With zoom 2 and startpos 100 this gives zoom(2, 100).
            const bool withStart =
                has (ids::startpos) && ! has (ids::endpos) && ! isSame (properties[ids::startpos], -1);
            return ifChanged ({ name, ids::startpos }, withSecond ("zoom", content, ids::startpos, withStart));
        }

        // comborange has no identifier of its own, so a change to it also causes text() to be
        // written.
        if (name == ids::text)
            return ifFaithful ({ name, ids::comborange }, identifier ("text", textsOf (items(), quotedIfText)));

        // The scrubber position keeps its double precision; the other numbers here are written at
        // single precision.
        const auto text =
            identifier (name.toString(), textsOf (content, name == ids::scrubberposition ? preciseText : quotedIfText));

        if (name == ids::name)
            return isGeneratedName (content.toString()) ? "" : text;

        if (isAmong (name, { ids::min, ids::max }))
            return range.isEmpty() ? ifChanged ({ name }, text) : "";

        // Left out whenever they equal the default, without the trial reading that the identifiers
        // below go through.
        if (isAmong (name, { ids::popup, ids::textbox, ids::visible, ids::mode, ids::kind }))
            return ifChanged ({ name }, text);

        return ifFaithful ({ name }, text);
    }

    bool isGeneratedName (const juce::String& name) const
    {
        // Takes the number after the prefix as an id and checks whether a new descriptor with that
        // id gets the same name. With the prefix "rslider", "rslider12" is generated and not
        // written, but "rslider012" gives id 12, does not match and is written.
        const auto prefix = defaults.getStringProp (ids::name).upToFirstOccurrenceOf ("-", false, false);
        const auto id = (int) name.substring (prefix.length()).getLargeIntValue();
        return isSame (name, OrvantaGUIClass (keyword, id).properties[ids::name]);
    }

    /** A button's one text, which the parser gave to both of its states, is written once. */
    juce::var items() const
    {
        // The second text still has its blanks, while the first may be trimmed. So "Go" and "Go "
        // count as one doubled text, and the second is returned to keep the blank.
        const auto& texts = properties[ids::text];
        const bool wasDoubled = doublesSingleText (keyword) && isSame (properties[ids::comborange], 1)
                                && texts.size() == 2 && texts[0].toString() == texts[1].toString().trim();
        return wasDoubled ? texts[1] : texts;
    }

    static juce::StringArray colourComponents (const juce::var& content)
    {
        // A list already holds the components. A text is a stored colour: "644b555a" gives 75, 85,
        // 90, 100, with alpha moved to the end.
        if (content.isArray())
            return textsOf (content, plainText);

        const auto colour = juce::Colour::fromString (content.toString());
        return textsOf (List { colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() }, plainText);
    }

    juce::String geometry() const
    {
        const auto left = textOr (ids::left, "0"), top = textOr (ids::top, "0");
        const auto width = textOr (ids::width, "100"), height = textOr (ids::height, "50");

        // A keyword with a default width gets bounds() even if nothing has changed. The others
        // need both a place and a size for it, and otherwise get pos() or size() for the part they
        // have.
        if (defaults.properties.contains (ids::width) || (has (ids::left) && has (ids::width)))
            return identifier ("bounds", { left, top, width, height });

        return ifChanged ({ ids::left }, identifier ("pos", { left, top }))
               + ifChanged ({ ids::width }, identifier ("size", { width, height }));
    }

    juce::String channelIdentifier() const
    {
        // An xypad's two channels are properties of their own, and both are written as soon as one
        // has changed.
        if (keyword == ids::xypad)
            return ifChanged ({ ids::channel, ids::xchannel, ids::ychannel },
                              identifier ("channel", { quotedText (properties[ids::xchannel]),
                                                       quotedText (properties[ids::ychannel]) }));

        const auto text = getStringForIdentifier (properties[ids::channel], "channel(", "string");
        return has (ids::channel) ? ifFaithful ({ ids::channel }, text) : "";
    }

    /** Empty for a widget that had no range() and needs none: it would change the widget's decimal places. */
    juce::String rangeIdentifier() const
    {
        // Having a default sliderskew is what makes a slider here, so a numberbox counts as one
        // too. The decimal places are left to the axis ranges if there are any.
        const bool isSlider = defaults.properties.contains (ids::sliderskew);
        const bool placesAreItsOwn = has (ids::decimalplaces) && axisRanges().isEmpty();

        if (! has (ids::range) && ! (isSlider && differs ({ ids::sliderskew, ids::sliderincr }))
            && ! (isSlider && placesAreItsOwn && differs ({ ids::decimalplaces })))
            return {};

        const auto argument = [this] (const juce::Identifier& name, const char* fallback)
        { return has (name) ? preciseText (properties[name]) : fallback; };

        juce::StringArray arguments { argument (ids::min, "0"), argument (ids::max, "1"), argument (ids::value, "0"),
                                      argument (ids::sliderskew, "1"), argument (ids::sliderincr, "0.001") };
        // Arguments go by position, so a changed increment needs all five, and a changed skew
        // alone needs four. Widgets that are not sliders drop the rest.
        const auto needed = differs ({ ids::sliderincr }) ? 5 : differs ({ ids::sliderskew }) ? 4 : 3;

        if (! isSlider)
            arguments.removeRange (needed, arguments.size());

        return identifier ("range", placesAreItsOwn
                                        ? spellRangeForDecimalPlaces (arguments, needed, properties[ids::decimalplaces])
                                        : arguments);
    }

    // Also called while range is being initialised, so it may only use properties and defaults,
    // which are ready by then.
    juce::String axisRanges() const
    {
        const auto axis = [this] (const juce::Identifier& name, Names parts)
        {
            juce::StringArray arguments;

            for (const auto& part : parts)
                arguments.add (preciseText (properties[part]));

            // Places of 0, or none at all, are left out. With places of 2, an axis from 0 to 200
            // at 0 gives rangex(0, 200, 0, 2).
            if (const auto& places = properties[ids::decimalplaces]; (double) places != 0)
                arguments.add (preciseText (places));

            return has (name) || differs (parts) ? identifier (name.toString(), arguments) : "";
        };

        return axis (ids::rangex, { ids::minx, ids::maxx, ids::valuex })
               + axis (ids::rangey, { ids::miny, ids::maxy, ids::valuey });
    }

    /** In their groups, unless the numbers have been changed since those were read. */
    juce::String tableNumberIdentifier() const
    {
        const auto& numbers = properties[ids::tablenumber];
        const auto& groups = properties[ids::tableconfig];
        juce::StringArray arguments, flattened;

        // Groups of 1 and 2 and of 3 become "1:2" and "3", and flatten to 1, 2, 3. If tablenumber
        // now holds 1, 2, 4, the lists differ and the numbers are written without groups.
        for (int i = 0; i < groups.size(); ++i)
        {
            const auto members = textsOf (groups[i], plainText);
            arguments.add (members.joinIntoString (":"));
            flattened.addArray (members);
        }

        if (const auto flat = textsOf (numbers, plainText); flat != flattened)
            arguments = flat;

        return has (ids::tablenumber) ? ifFaithful ({ ids::tablenumber }, identifier ("tablenumber", arguments, ","))
                                      : "";
    }

    using List = juce::Array<juce::var>;
    static constexpr auto getStringForIdentifier = OrvantaGUIClass::getStringForIdentifier;

    // Only a reference, so the set must outlive the writer.
    const juce::NamedValueSet& properties;

    // An oscserver is the one keyword without a type.
    const juce::String keyword =
        has (ids::type) || ! has (ids::oscport) ? properties[ids::type].toString() : ids::oscserver;
    // Has to stay below the keyword and above the strings that follow: members are initialised in
    // the order of declaration, and those strings compare with the defaults.
    const OrvantaGUIClass defaults { keyword };

    const juce::String channel = channelIdentifier(), range = rangeIdentifier(), tableNumbers = tableNumberIdentifier();
    juce::String general, drawMode, amplitudeRange, colours, resizeMode, value;
};

} // namespace

juce::String OrvantaGUIClass::getOrvantaCodeFromIdentifiers (const juce::NamedValueSet& properties)
{
    return LineWriter (properties).getLine();
}

juce::String OrvantaGUIClass::getStringForIdentifier (const juce::var& value, const juce::String& prefix,
                                                      const juce::String& kind)
{
    // Any other kind gives an empty text. The prefix comes with its opening parenthesis, as in
    // "channel(", which is cut off because identifier() adds its own.
    if (kind != "number" && kind != "string")
        return {};

    return identifier (prefix.dropLastCharacters (1), textsOf (value, kind == "string" ? quotedText : plainText), ",");
}

} // namespace orvanta
