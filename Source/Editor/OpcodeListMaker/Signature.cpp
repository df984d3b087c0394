/*
 * Turns the type letters of an opcode's forms into a description in words and a sample line of
 * code. parse() translates the letters into Arguments by means of the tables, describeOpcode()
 * merges the forms that have the same shape by joining their type bits, and toWords() and toCode()
 * write out the result. The letter tables differ for outputs and inputs, so each side must be
 * parsed with its own.
 */
#include "Editor/OpcodeListMaker/Signature.h"

#include <algorithm>
#include <map>

namespace orvanta
{
namespace
{

/** The types that an argument accepts, as a set of bits. */
enum Type : unsigned
{
    audio = 1 << 0,
    control = 1 << 1,
    init = 1 << 2,
    text = 1 << 3,
    spectral = 1 << 4,
    spectrum = 1 << 5,
    condition = 1 << 6,
    label = 1 << 7,
    // Covers three types, yet is not the same as "anything", which toWords() names "any type".
    number = audio | control | init,
    // Every bit is set, so joining further types to it leaves it unchanged.
    anything = ~0u
};

struct TypeName
{
    Type type;
    const char* prefix;
    const char* word;
};

// The order here is the order in the words: control joined with audio reads "audio/control".
constexpr TypeName typeNames[] = { { audio, "a", "audio" },
                                   { control, "k", "control" },
                                   { init, "i", "init" },
                                   { text, "S", "string" },
                                   { spectral, "f", "spectral stream" },
                                   { spectrum, "w", "spectrum" },
                                   { condition, "b", "condition" },
                                   { label, "l", "label" } };

// How often an argument may occur. It is part of an argument's shape, so forms that differ in it
// are not merged.
enum class Count
{
    one,
    optional,
    many
};

struct Argument
{
    // A set of Type bits; merging forms can add to it.
    unsigned types = anything;
    Count count = Count::one;
    std::string defaultValue = {};
    bool isArray = false;

    bool operator== (const Argument&) const = default;
};

using Arguments = std::vector<Argument>;
using Letters = std::map<char, Argument>;

const Letters sharedLetters { { 'a', { audio } },     { 'k', { control } },   { 'i', { init } },
                              { 'S', { text } },      { 'f', { spectral } },  { 'w', { spectrum } },
                              { 'b', { condition } }, { 'B', { condition } }, { '*', { anything, Count::many } } };

// The same letter can mean different things on the two sides: 'm' is any number of audio outputs,
// but any number of init inputs.
const Letters outputLetters { { 's', { audio | control } },      { 'm', { audio, Count::many } },
                              { 'z', { control, Count::many } }, { 'I', { init, Count::many } },
                              { 'X', { number, Count::many } },  { 'N', { number | text, Count::many } },
                              { 'F', { spectral, Count::many } } };

// The third value of an optional argument is the default that toCode() prints after the "=".
const Letters inputLetters { { 'l', { label } },
                             { 'x', { audio | control } },
                             { 'T', { init | text } },
                             { 'U', { control | init | text } },
                             { 'm', { init, Count::many } },
                             { 'n', { init, Count::many } },
                             { 'y', { audio, Count::many } },
                             { 'z', { control, Count::many } },
                             { 'Z', { audio | control, Count::many } },
                             { 'M', { number, Count::many } },
                             { 'N', { number | text, Count::many } },
                             { 'W', { text, Count::many } },
                             { 'o', { init, Count::optional, "0" } },
                             { 'p', { init, Count::optional, "1" } },
                             { 'q', { init, Count::optional, "10" } },
                             { 'v', { init, Count::optional, "0.5" } },
                             { 'j', { init, Count::optional, "-1" } },
                             { 'h', { init, Count::optional, "127" } },
                             { 'O', { control, Count::optional, "0" } },
                             { 'P', { control, Count::optional, "1" } },
                             { 'V', { control, Count::optional, "0.5" } },
                             { 'J', { control, Count::optional, "-1" } },
                             { '?', { anything, Count::optional } } };

Argument lookUp (char letter, const Letters& ownLetters)
{
    // The side's own letters come first, so they would win over a shared letter.
    for (const auto* letters : { &ownLetters, &sharedLetters })
        if (const auto found = letters->find (letter); found != letters->end())
            return found->second;

    // An unknown letter still takes up a place, as one argument of any type, so the numbering of
    // its neighbours stays right.
    return {};
}

// For example "a[]k" gives two arguments, an audio array and a control value. A run such as "mmmm"
// among the outputs gives one, while "aa" stays two.
Arguments parse (const std::string& letters, const Letters& ownLetters)
{
    Arguments arguments;

    for (const auto letter : letters)
    {
        // The bracket follows its letter, so it marks the argument already added.
        if (letter == '[' && ! arguments.empty())
            arguments.back().isArray = true;

        if (letter == '[' || letter == ']')
            continue;

        // Csound spells "any number of outputs" by repeating the letter.
        if (const auto next = lookUp (letter, ownLetters);
            next.count != Count::many || arguments.empty() || arguments.back() != next)
            arguments.push_back (next);
    }

    return arguments;
}

bool haveSameShape (const Arguments& a, const Arguments& b)
{
    // Lists of different lengths are unequal too. Types and default values are left out on
    // purpose: types are what merging joins.
    return std::ranges::equal (
        a, b, [] (const Argument& x, const Argument& y) { return x.count == y.count && x.isArray == y.isArray; });
}

// Both lists must have the same shape, as the source is indexed by the target's length. The target
// keeps its own default values.
void addTypes (Arguments& target, const Arguments& source)
{
    for (size_t i = 0; i < target.size(); ++i)
        target[i].types |= source[i].types;
}

void append (std::string& list, const char* separator, const std::string& item)
{
    // The first item gets no separator, so callers need not treat it apart.
    list += (list.empty() ? "" : separator) + item;
}

std::string toWords (const Argument& argument)
{
    std::string words;

    for (const auto& name : typeNames)
        if ((argument.types & name.type) != 0)
            append (words, "/", name.word);

    // Replaces the full list of names that the loop has just built.
    if (argument.types == anything)
        words = "any type";

    if (argument.isArray)
        words += " array";

    if (argument.count == Count::many)
        return "any number of " + words;

    return argument.count == Count::optional ? "optional " + words : words;
}

/** Equal neighbours are counted, which keeps a long signature on one line. */
std::string toWords (const Arguments& arguments)
{
    std::string list;

    // Three audio arguments and a control one give "3 x audio, control". The search begins at the
    // argument itself, which equals its own words, so each round moves on by at least one.
    for (auto first = arguments.begin(); first != arguments.end();)
    {
        const auto words = toWords (*first);
        const auto end = std::find_if (first, arguments.end(), [&] (auto& next) { return toWords (next) != words; });
        append (list, ", ", end - first > 1 ? std::to_string (end - first) + " x " + words : words);
        first = end;
    }

    return list.empty() ? "none" : list;
}

/** Names each argument as Csound would: by its type's letter, or "x" where several types will do. */
std::string toCode (const Arguments& arguments, const char* stem)
{
    std::string required, optional;

    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // Only a single type matches a row. Joined types such as audio and control match none and
        // get "x".
        const auto type = std::ranges::find (typeNames, (Type) argument.types, &TypeName::type);
        auto code = (type != std::end (typeNames) ? type->prefix : "x") + std::string (stem);

        // A lone argument needs no number, as in "aOut"; two become "aOut1" and "aOut2". One that
        // repeats is numbered even when alone, as in "kIn1, ...".
        if (arguments.size() > 1 || argument.count == Count::many)
            code += std::to_string (i + 1);

        if (argument.isArray)
            code += "[]";

        if (argument.count == Count::many)
            code += ", ...";

        if (! argument.defaultValue.empty())
            code += "=" + argument.defaultValue;

        // Once an optional argument has appeared, all that follow go inside the brackets with it,
        // which keeps the arguments in order.
        append (argument.count == Count::optional || ! optional.empty() ? optional : required, ", ", code);
    }

    if (optional.empty())
        return required;

    // Inputs "xxio" give "xIn1, xIn2, iIn3 [, iIn4=0]", and "o" alone gives "[iIn=0]".
    return required + (required.empty() ? "[" : " [, ") + optional + "]";
}

} // namespace

// An opcode with the forms "a" from "kk" and "a" from "aa" gets the account "Out: audio. In: 2 x
// audio/control." and the usage "aOut name xIn1, xIn2", with its own name in the middle.
OpcodeHelp describeOpcode (const std::string& name, const std::vector<Signature>& forms)
{
    const auto countArrays = [] (const Signature& form)
    { return std::ranges::count (form.outputs + form.inputs, '['); };
    // The form with the fewest arrays; among equals the first one listed wins.
    const auto& plainest = *std::ranges::min_element (forms, {}, countArrays);

    auto outputs = parse (plainest.outputs, outputLetters);
    auto inputs = parse (plainest.inputs, inputLetters);
    bool hasOtherForms = false;

    // The plainest form is met here again, which adds nothing new. Merging changes types but no
    // shapes, so the order of the forms does not affect which ones match.
    for (const auto& form : forms)
    {
        const auto formOutputs = parse (form.outputs, outputLetters);
        const auto formInputs = parse (form.inputs, inputLetters);

        if (haveSameShape (outputs, formOutputs) && haveSameShape (inputs, formInputs))
        {
            addTypes (outputs, formOutputs);
            addTypes (inputs, formInputs);
        }
        else
        {
            hasOtherForms = true;
        }
    }

    OpcodeHelp help { "Out: " + toWords (outputs) + ". In: " + toWords (inputs) + ".", toCode (outputs, "Out") };
    // Without outputs the usage is still empty here, so the line starts with the name and no
    // space.
    append (help.usage, " ", name);

    // Without this test an opcode that takes no inputs would end in a stray space.
    if (! inputs.empty())
        append (help.usage, " ", toCode (inputs, "In"));

    if (hasOtherForms)
        help.account += " Has other forms.";

    return help;
}

} // namespace orvanta
