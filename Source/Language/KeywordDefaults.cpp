/*
 * Builds a descriptor from one line: a table of keywords supplies default properties, and the
 * line's own identifiers then overwrite them. The constructor looks up the line's first word in
 * the table, copies that entry's defaults, puts the id into the name and calls parse() last. A
 * first word that is not in the table leaves the descriptor with the two scales and whatever
 * parse() finds. The table also serves the way back: LineWriter builds a descriptor from a bare
 * keyword and compares a widget's properties with it, so changing a default here changes which
 * identifiers get written.
 */
#include "Language/OrvantaGUIClass.h"

namespace orvanta
{
namespace
{

using namespace OrvantaIDs;
using Properties = std::vector<juce::NamedValueSet::NamedValue>;

// One entry of the table. Descriptors of one kind share it, so it is only read and cloned once
// makeKeywords() has built it.
struct Keyword
{
    // Compared whole and with its case against the first word of a line: "Snapshot" does not find
    // "snapshot".
    juce::String word;

    /** In storing order. A "#" in the name stands for the descriptor's id. */
    Properties defaults;

    /** The descriptor's plain width and height, for the keywords that set them. */
    std::optional<juce::Point<int>> plainSize = {};
};

// Packs texts into a list value; a single text becomes a list of one. LineWriter's isSame() tells
// that apart from a plain text, so list ("rslider") and "rslider" are two different defaults.
template <typename... Texts>
juce::var list (Texts... texts)
{
    return juce::StringArray { juce::String (texts)... };
}

// Gives each default in a type that matters later: LineWriter takes 1 and 1.0 as equal, but not 1
// and "1", so a default of another type than parsing stores would count as changed. The order
// matters too. The constructor stores the properties in it, parsing a new value leaves a property
// at its place, and LineWriter writes its general identifiers in that order.
std::vector<Keyword> makeKeywords()
{
    // Colours are kept as the hexadecimal text of Colour::toString(), with alpha in front: slate
    // is "644b555a", which is alpha 100, red 75, green 85 and blue 90.
    const auto black = juce::Colours::black.toString(), white = juce::Colours::white.toString(),
               lime = juce::Colours::lime.toString(), whitesmoke = juce::Colours::whitesmoke.toString(),
               blue = juce::Colours::cornflowerblue.toString(), clear = juce::Colours::transparentBlack.toString(),
               grey = juce::Colour (160, 160, 160).toString(),
               slate = juce::Colour::fromRGBA (75, 85, 90, 100).toString();
    // Four texts, as many as the comborange that the combobox stores beside them. LineWriter
    // checks text and comborange together, so a change to one needs the same change to the other.
    const auto fourItems = list ("Item 1", "Item 2", "Item 3", "Item 4");
    // Stands in both midichan and midictrl. LineWriter writes the pair only when one of the two
    // differs from it.
    constexpr auto unassigned = OrvantaGUIClass::noMidiAssignment;
    using Size = juce::Point<int>;

    // clang-format off
    const auto linearSlider = [&] (const juce::String& word, int w, int h, const char* direction)
    {
        // The word serves as type, as channel and as the start of the name: an hslider with id 2
        // is named "hslider2", while its channel stays "hslider" until the line sets another.
        // There is no plain size here, so the constructor leaves the descriptor's own left, top,
        // width and height alone.
        return Keyword { word, {
            { basetype, interactive }, { top, 10 }, { left, 10 }, { width, w }, { height, h }, { channel, list (word) },
            { min, 0 }, { max, 100 }, { value, 50 }, { text, "" }, { textbox, 0.0 }, { caption, "" },
            { colour, whitesmoke }, { trackercolour, lime }, { fontcolour, grey }, { sliderskew, 1 },
            { sliderincr, 0.0001 }, { midichan, unassigned }, { midictrl, unassigned }, { name, word + "#" },
            { type, word }, { kind, direction }, { decimalplaces, 1 }, { identchannel, "" }, { visible, 1 } } };
    };

    // For buttons that differ only in their word and title. Both get the same mode, populate and
    // size defaults, so a default for just one of them has to leave this helper.
    const auto actionButton = [&] (const juce::String& word, const char* title)
    {
        // The title goes in twice, once for each state of the button. The 80 by 40 is given twice
        // as well, as properties and as plain size, because the constructor does not derive one
        // from the other.
        return Keyword { word, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 40 }, { channel, list (word) },
            { value, 1 }, { text, list (title, title) }, { caption, "" }, { colour, black }, { fontcolour, white },
            { type, word }, { name, word + "#" }, { mode, "file" }, { identchannel, "" }, { populate, list ("", "") },
            { visible, 1 } }, Size (80, 40) };
    };

    // For keywords that have no place or size. The name holds no "#", so the id does not enter it:
    // two hostbpm descriptors are both named "hostbpm". Without a default width, LineWriter writes
    // bounds() for them only if the line gave both a place and a size.
    const auto hostInformation = [] (const juce::String& word)
    {
        return Keyword { word, { { basetype, layout }, { name, word }, { type, word } } };
    };

    // The constructor takes the first entry whose word matches, so a second entry with the same
    // word would never be reached. An entry may lack a name or a type, as oscserver does, and code
    // that reads the defaults has to allow for that.
    return {
        linearSlider (hslider, 150, 50, "horizontal"),
        linearSlider (vslider, 50, 150, "vertical"),

        { rslider, {
            { basetype, interactive }, { top, 10 }, { left, 10 }, { width, 60 }, { height, 60 },
            { channel, list ("rslider") }, { min, 0 }, { max, 100 }, { value, 50 }, { sliderskew, 1 },
            { sliderincr, 0.0001 }, { text, "" }, { textbox, 0.0 }, { caption, "" }, { colour, whitesmoke },
            { trackercolour, lime }, { fontcolour, grey }, { midichan, unassigned }, { midictrl, unassigned },
            { name, "rslider#" }, { type, rslider }, { kind, "rotary" }, { decimalplaces, 1 }, { identchannel, "" },
            { visible, 1 } } },

        { button, {
            { basetype, interactive }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 40 },
            { channel, list ("buttonchan") }, { value, 1 }, { text, list ("Push me", "Push me") }, { caption, "" },
            { colour, black }, { fontcolour, white }, { latched, 1 }, { type, button }, { name, "button#" },
            { identchannel, "" }, { visible, 1 } }, Size (80, 40) },

        { checkbox, {
            { basetype, interactive }, { top, 10 }, { left, 10 }, { width, 100 }, { height, 22 },
            { channel, list ("checkchan") }, { text, "" }, { value, 0 }, { caption, "" }, { shape, "square" },
            { type, checkbox }, { colour, lime }, { fontcolour, grey }, { name, "checkbox#" }, { identchannel, "" },
            { visible, 1 } } },

        { numberbox, {
            { basetype, interactive }, { top, 10 }, { left, 10 }, { width, 100 }, { height, 22 },
            { channel, list ("numberbox") }, { min, 0 }, { max, 100 }, { value, 0 }, { sliderskew, 1 },
            { sliderincr, 0.0001 }, { text, "" }, { caption, "" }, { type, numberbox }, { colour, lime },
            { fontcolour, grey }, { name, "numberbox#" }, { identchannel, "" }, { visible, 1 } } },

        { combobox, {
            { basetype, interactive }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 20 },
            { channel, list ("combochan") }, { channeltype, "number" }, { text, fourItems }, { value, 1 },
            { caption, "" }, { colour, black }, { fontcolour, grey }, { type, combobox }, { name, "combobox#" },
            { comborange, 4 }, { populate, list ("", "") }, { identchannel, "" }, { visible, 1 } }, Size (80, 22) },

        { popupmenu, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 20 },
            { channel, list ("popupchan") }, { channeltype, "number" }, { text, fourItems }, { value, 1 },
            { colour, black }, { fontcolour, grey }, { type, popupmenu }, { name, "popupmenu#" },
            { populate, list ("", "") }, { identchannel, "" }, { visible, 1 } } },

        { xypad, {
            { basetype, interactive }, { xyautoindex, 0 }, { xchannel, "xChan" }, { ychannel, "yChan" }, { top, 10 },
            { left, 10 }, { caption, "" }, { width, 200 }, { height, 200 }, { minx, 0 }, { maxx, 200 }, { text, "" },
            { miny, 0 }, { maxy, 200 }, { valuex, 0 }, { valuey, 0 }, { colour, lime }, { fontcolour, blue },
            { type, xypad }, { name, "xypad#" }, { identchannel, "" }, { visible, 1 } }, Size (200, 200) },

        actionButton (filebutton, "Open file"),
        actionButton (recordbutton, "Record"),

        { infobutton, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 40 }, { text, "" },
            { caption, "" }, { colour, black }, { fontcolour, white }, { type, infobutton }, { name, "infobutton#" },
            { identchannel, "" }, { visible, 1 } }, Size (600, 440) },

        { label, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 16 }, { text, "hello" },
            { min, 1 }, { name, "label#" }, { type, label }, { colour, clear }, { fontcolour, grey },
            { align, "centre" }, { identchannel, "" }, { visible, 1 } } },

        { image, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 160 }, { height, 120 }, { shape, "rounded" },
            { colour, white }, { outlinecolour, white }, { line, 0 }, { popup, 0 }, { plant, "" }, { type, image },
            { file, "" }, { name, "image#" }, { identchannel, "" }, { visible, 1 } }, Size (160, 120) },

        { groupbox, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 80 }, { height, 22 }, { colour, slate },
            { fontcolour, grey }, { popup, 0 }, { plant, "" }, { child, 0 }, { line, 1 }, { type, groupbox },
            { name, "groupbox#" }, { identchannel, "" }, { visible, 1 } } },

        { "line", {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 160 }, { height, 2 }, { colour, white },
            { type, "line" }, { name, "line#" }, { identchannel, "" }, { visible, 1 } }, Size (180, 2) },

        { csoundoutput, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 400 }, { text, "Csound output" }, { height, 200 },
            { colour, black }, { fontcolour, blue }, { name, "csoundoutput#" }, { wrap, 0 }, { type, csoundoutput },
            { identchannel, "" }, { visible, 1 } }, Size (400, 200) },

        { "textbox", {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 400 }, { text, "" }, { height, 200 },
            { colour, black }, { fontcolour, white }, { name, "textbox#" }, { type, "textbox" }, { wrap, 0 },
            { file, "" }, { identchannel, "" }, { visible, 1 } }, Size (400, 200) },

        { texteditor, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 400 }, { text, "" }, { height, 200 },
            { channel, "texteditor" }, { colour, white }, { fontcolour, black }, { name, "texteditor#" },
            { type, texteditor }, { identchannel, "" }, { visible, 1 } }, Size (400, 200) },

        { keyboard, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 400 }, { height, 100 }, { value, 60 },
            { type, keyboard }, { name, "keyboard#" }, { visible, 1 } }, Size (400, 100) },

        { form, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 600 }, { height, 300 }, { caption, "" },
            { name, form }, { type, form }, { guirefresh, 100 }, { identchannel, "" }, { visible, 1 },
            { scrollbars, 1 } } },

        { soundfiler, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 300 }, { height, 200 },
            { channel, list ("pos", "end") }, { colour, grey }, { fontcolour, grey }, { type, soundfiler },
            { name, "soundfiler#" }, { file, "" }, { identchannel, "" }, { visible, 1 }, { scrubberposition, 0 },
            { zoom, 0 }, { startpos, 0 }, { tablenumber, -1 } }, Size (300, 200) },

        { gentable, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 300 }, { height, 200 },
            { channel, list ("pos", "end") }, { colour, grey }, { fontcolour, grey }, { type, gentable },
            { tablecolour, list ("white", "cornflowerblue", "yellow", "lime", "green", "pink", "brown", "purple",
                                 "lightblue", "darkgreen", "lightgreen", "mango") },
            { name, "gentable#" }, { amprange, 0 }, { drawmode, "" }, { file, "" }, { identchannel, "" },
            { visible, 1 }, { scrubberposition, 0 }, { zoom, 0 }, { startpos, 0 }, { tablenumber, -1 } },
          Size (300, 200) },

        { table, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 400 }, { height, 200 }, { tablenumber, 1 },
            { drawmode, "" }, { resizemode, 0 }, { readonly, 0 },
            { tablecolour, list ("white", "cornflowerblue", "yellow", "lime", "green", "pink") }, { amprange, 0 },
            { type, table }, { stack, 0 }, { name, "#" }, { identchannel, "" }, { visible, 1 } }, Size (400, 200) },

        { directorylist, {
            { basetype, layout }, { top, 10 }, { left, 10 }, { width, 600 }, { height, 500 }, { type, directorylist },
            { name, "directorylist#" }, { visible, 1 } } },

        // Only so that the panel can tell the author that it is deprecated.
        { "snapshot", { { basetype, layout }, { type, "snapshot" } } },

        { oscserver, { { basetype, layout }, { oscaddress, "" }, { oscport, 0 } } },

        hostInformation ("hostbpm"),
        hostInformation ("hostppqpos"),
        hostInformation ("hostplaying"),
        hostInformation ("hostrecording"),
        hostInformation ("hosttime"),
    };
    // clang-format on
}

} // namespace

// The id only replaces the "#" in the default name; a name() in the line overrides the result,
// since the line is parsed afterwards.
OrvantaGUIClass::OrvantaGUIClass (const juce::String& guiLine, int id)
{
    // Built when the first descriptor is constructed and kept for all later ones, so the colours
    // and lists are not made anew for each line.
    static const auto keywords = makeKeywords();

    // Set before the lookup, so that the scales exist even for an unknown word. LineWriter does
    // not write them.
    properties.set (scalex, 1);
    properties.set (scaley, 1);

    // A tab after the keyword counts as a blank, so "form", a tab and "size(1, 2)" still give
    // "form". A line without blanks is taken whole, which lets a bare keyword work. A blank in
    // front of the keyword makes the word empty, and no defaults are found.
    const auto firstWord = withTabsAsBlanks (guiLine).upToFirstOccurrenceOf (" ", false, false).trim();

    if (const auto keyword = std::ranges::find (keywords, firstWord, &Keyword::word); keyword != keywords.end())
    {
        // Cloned, or every descriptor of a kind would share its lists.
        for (const auto& property : keyword->defaults)
            properties.set (property.name, property.value.clone());

        // Gives null for entries without a name, such as oscserver. With id 3, "rslider#" becomes
        // "rslider3", and a table, whose default name is just "#", becomes "3".
        if (auto* defaultName = properties.getVarPointer (name))
            *defaultName = defaultName->toString().replace ("#", juce::String (id));

        // These are members of the descriptor, apart from the properties of the same names, which
        // the loop has already set.
        if (keyword->plainSize)
        {
            left = top = 10;
            width = keyword->plainSize->x;
            height = keyword->plainSize->y;
        }
    }

    // Has to come last, or the defaults would overwrite what the line says. The result is not
    // used: if the scan stops early, the descriptor keeps what was read up to then and the
    // defaults for the rest.
    parse (guiLine);
}

} // namespace orvanta
