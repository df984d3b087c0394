#include "Platform/Xml.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace orvanta::platform
{
namespace
{

std::unique_ptr<juce::XmlElement> refuse (juce::String* error, const juce::String& reason)
{
    if (error != nullptr)
        *error = reason;

    return {};
}

/** Reads the outline of an XML document, its tags, comments and sections, and says whether it is whole: one root
    element, each tag closed by its own name, and attributes quoted. JUCE's parser lets each of these pass.
*/
class Outline
{
public:
    explicit Outline (std::string_view documentText) : text (documentText) {}

    bool isWhole()
    {
        skipProlog();
        std::vector<std::string_view> open;

        do
        {
            if (! skipTo ('<'))
                return false;

            if (const auto end = findSectionEnd(); ! end.empty())
            {
                if (! skipPast (end))
                    return false;
            }
            else if (skip ("</"))
            {
                if (open.empty() || readName() != open.back() || (skipSpace(), ! skip (">")))
                    return false;

                open.pop_back();
            }
            else if (skip ("<"))
            {
                const auto name = readName();

                if (name.empty() || ! readAttributes())
                    return false;

                if (! skip ("/>"))
                {
                    if (! skip (">"))
                        return false;

                    open.push_back (name);
                }
            }
        } while (! open.empty());

        return true;
    }

private:
    std::string_view text;
    size_t at = 0;

    bool skip (std::string_view word)
    {
        const bool found = text.substr (at, word.size()) == word;
        at += found ? word.size() : 0;
        return found;
    }

    /** What ends the comment or character data that starts here; empty for a tag. A processing instruction inside
        the root is refused: JUCE's parser never returns from one that follows text.
    */
    std::string_view findSectionEnd()
    {
        constexpr std::pair<std::string_view, std::string_view> sections[] = { { "<!--", "-->" },
                                                                               { "<![CDATA[", "]]>" } };

        for (const auto& [start, end] : sections)
            if (skip (start))
                return end;

        return {};
    }

    bool skipPast (std::string_view word)
    {
        const auto place = text.find (word, at);
        at = place == std::string_view::npos ? text.size() : place + word.size();
        return place != std::string_view::npos;
    }

    bool skipTo (char c)
    {
        at = std::min (text.find (c, at), text.size());
        return at < text.size();
    }

    void skipSpace()
    {
        while (at < text.size() && std::isspace ((unsigned char) text[at]))
            ++at;
    }

    void skipProlog()
    {
        skip ("\xef\xbb\xbf");

        for (;;)
        {
            skipSpace();

            if (skip ("<?"))
                skipPast ("?>");
            else if (skip ("<!--"))
                skipPast ("-->");
            else if (skip ("<!DOCTYPE"))
                skipPast (text.find ('[', at) < text.find ('>', at) ? "]>" : ">");
            else
                return;
        }
    }

    std::string_view readName()
    {
        const auto start = at;

        while (at < text.size()
               && (std::isalnum ((unsigned char) text[at]) || (unsigned char) text[at] >= 0x80
                   || std::string_view ("_:.-").find (text[at]) != std::string_view::npos))
            ++at;

        return text.substr (start, at - start);
    }

    bool readAttributes()
    {
        for (;;)
        {
            skipSpace();

            if (at >= text.size() || text[at] == '>' || text[at] == '/')
                return at < text.size();

            if (readName().empty() || (skipSpace(), ! skip ("=")))
                return false;

            skipSpace();
            const char quote = at < text.size() ? text[at] : '\0';

            if ((quote != '"' && quote != '\'') || (++at, ! skipPast (std::string_view (&quote, 1))))
                return false;
        }
    }
};

} // namespace

std::unique_ptr<juce::XmlElement> parseWholeXml (const juce::String& text, juce::String* error)
{
    // JUCE's parser reads past the end of a text that is not valid UTF-8.
    const auto* utf8 = text.toRawUTF8();

    if (! juce::CharPointer_UTF8::isValidString (utf8, (int) std::strlen (utf8)))
        return refuse (error, "the text is not valid UTF-8");

    // Checked first, as JUCE's parser would not return from some of what this refuses.
    if (! Outline (utf8).isWhole())
        return refuse (error, "the XML is cut short or not well-formed");

    juce::XmlDocument document (text);
    auto root = document.getDocumentElement();

    if (const auto& reason = document.getLastParseError(); reason.isNotEmpty())
        return refuse (error, reason);

    return root != nullptr ? std::move (root) : refuse (error, "no XML element");
}

std::unique_ptr<juce::XmlElement> parseWholeXmlFromBinary (const void* data, size_t size, juce::String* error)
{
    // The layout of juce::AudioProcessor::copyXmlToBinary(): a magic number, the text's length, the text and a zero.
    constexpr juce::uint32 magic = 0x21324356;
    constexpr size_t headerSize = 8;
    const auto* bytes = static_cast<const char*> (data);

    if (data == nullptr || size < headerSize || juce::ByteOrder::littleEndianInt (bytes) != magic)
        return refuse (error, "not stored XML");

    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length > size - headerSize)
        return refuse (error, "the stored XML is cut short");

    return parseWholeXml (juce::String::fromUTF8 (bytes + headerSize, (int) length), error);
}

} // namespace orvanta::platform
