/*
 * Converts between OSC packets and the Message and Bundle structures. Reading goes through Reader,
 * whose position moves on only when a read succeeds, and a bundle hands each element's bytes to
 * the constructor of its kind, nested bundles included. Writing builds the same layout from
 * writeString() and writeWord(), so every part starts at a multiple of four bytes.
 */
#include "Host/Osc/OscPackets.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace orvanta::OSC
{
namespace
{

constexpr size_t wordSize = 4;
constexpr std::string_view bundleIdentifier = "#bundle";

/** Where what follows a string begins, given the place of the zero that ends it. */
constexpr size_t nextBoundary (size_t zeroPosition)
{
    // A zero at 3 gives 4, but one at 4 gives 8: a text that fills its words is followed by a
    // whole word of zeros.
    return (zeroPosition / wordSize + 1) * wordSize;
}

void writeString (std::string& data, std::string_view text)
{
    data.append (text);
    data.resize (nextBoundary (data.size()), '\0');
}

void writeWord (std::string& data, std::uint32_t word)
{
    for (const auto shift : { 24, 16, 8, 0 })
        data.push_back ((char) (word >> shift));
}

/** Walks through a packet. A read that does not fit gives nothing. */
struct Reader
{
    std::string_view data;
    size_t position;

    std::optional<std::string_view> readBytes (size_t count)
    {
        // The position may already be past the end, as readString() skips padding without checking
        // that it is there. Subtracting, rather than adding the count to the position, cannot
        // overflow.
        if (position > data.size() || count > data.size() - position)
            return {};

        position += count;
        return data.substr (position - count, count);
    }

    std::optional<std::uint32_t> readWord()
    {
        const auto bytes = readBytes (wordSize);

        if (! bytes)
            return {};

        std::uint32_t word = 0;

        // Most significant byte first. Without the cast, a byte from 0x80 up could be
        // sign-extended and overwrite the bytes before it.
        for (const auto byte : *bytes)
            word = word << 8 | (unsigned char) byte;

        return word;
    }

    std::optional<std::string_view> readString()
    {
        const auto end = data.find ('\0', position);

        if (end == std::string_view::npos)
            return {};

        const auto text = data.substr (position, end - position);
        position = nextBoundary (end);
        return text;
    }
};

} // namespace

Message::Message (std::string_view data)
{
    const auto comma = std::min (data.find (','), data.size());
    address = data.substr (0, std::min (data.find ('\0'), comma));

    Reader reader { data, comma };

    // Without a comma, or a zero after it, the fallback leaves no tags to walk through. The
    // arguments follow the tags, where the reader now stands.
    for (const auto tag : reader.readString().value_or (",").substr (1))
    {
        // An unknown tag ends the loop, as does an argument that is cut short: the length of what
        // it stands for is not known, so later arguments could not be located.
        if (const auto text = tag == 's' ? reader.readString() : std::nullopt)
            addOscString (std::string (*text));
        else if (const auto word = tag == 'i' || tag == 'f' ? reader.readWord() : std::nullopt; ! word)
            break;
        else if (tag == 'i')
            addInt32 ((std::int32_t) *word);
        else
            addFloat32 (std::bit_cast<float> (*word));
    }
}

bool Message::isMessage (std::string_view data)
{
    // The type tags are a string of their own after the padded address, so their comma can only
    // stand at a multiple of four.
    if (data.starts_with ('/'))
        for (auto position = wordSize; position < data.size(); position += wordSize)
            if (data[position] == ',')
                return true;

    return false;
}

void Message::addInt32 (std::int32_t value)
{
    // Each tag is added together with its value; getData() relies on that when it takes one value
    // per tag without checking for the end.
    typeTags += 'i';
    ints.push_back (value);
}

void Message::addFloat32 (float value)
{
    typeTags += 'f';
    floats.push_back (value);
}

void Message::addOscString (std::string text)
{
    typeTags += 's';
    strings.push_back (std::move (text));
}

std::string Message::getData() const
{
    std::string data;
    writeString (data, address);
    writeString (data, typeTags);

    auto nextInt = ints.begin();
    auto nextFloat = floats.begin();
    auto nextString = strings.begin();

    // The tags restore the order across the types: ",fif" takes the first float, the first int,
    // then the second float.
    for (const auto tag : typeTags)
    {
        if (tag == 'i')
            writeWord (data, (std::uint32_t) *nextInt++);
        else if (tag == 'f')
            writeWord (data, std::bit_cast<std::uint32_t> (*nextFloat++));
        else if (tag == 's')
            writeString (data, *nextString++);
    }

    return data;
}

//==============================================================================
Bundle::Bundle (std::string_view data)
{
    Reader reader { data, nextBoundary (bundleIdentifier.size()) };
    const auto seconds = reader.readWord(), fraction = reader.readWord();

    // If the seconds did not fit, the fraction does not either, so this one check covers both.
    if (! fraction)
        return;

    timeTag = { *seconds, *fraction };

    while (const auto size = reader.readWord())
    {
        const auto element = reader.readBytes (*size);

        if (! element)
            break;

        // A nested bundle is at least 20 bytes shorter than the one around it, so the recursion
        // ends.
        if (isBundle (*element))
            bundles.emplace_back (*element);
        else if (Message::isMessage (*element))
            messages.emplace_back (*element);
    }
}

bool Bundle::isBundle (std::string_view data)
{
    return data.size() > nextBoundary (bundleIdentifier.size()) && data.starts_with (bundleIdentifier);
}

std::string Bundle::getData() const
{
    std::string data;
    writeString (data, bundleIdentifier);
    writeWord (data, timeTag.seconds);
    writeWord (data, timeTag.fraction);

    const auto writeElement = [&] (const auto& element)
    {
        // The size goes before the bytes and does not count itself. A message to "/a" with one
        // float takes 12 bytes, and a bundle of just that 8 + 8 + 4 + 12 = 32.
        const auto bytes = element.getData();
        writeWord (data, (std::uint32_t) bytes.size());
        data.append (bytes);
    };

    std::ranges::for_each (messages, writeElement);
    std::ranges::for_each (bundles, writeElement);
    return data;
}

} // namespace orvanta::OSC
