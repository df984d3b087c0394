#include "Platform/Xml.h"

#include "Platform/Files.h"

#include <expat.h>
#include <iconv.h>

#include <cerrno>

#include <optional>
#include <string>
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

/** JUCE writes the characters that XML 1.0 leaves out (the controls but tab and the line ends, U+FFFE and U+FFFF) as
    references, which expat refuses. To read what JUCE wrote, such a reference is read as one to a stand-in from a
    private plane, and the stand-in is read back as the character; so a document that holds both the reference and
    the stand-in itself reads the stand-in wrong.
*/
constexpr juce::juce_wchar firstStandIn = 0xf0000;

bool isLeftOutOfXml (juce::int64 character)
{
    return (character > 0 && character < 0x20 && character != '\t' && character != '\n' && character != '\r')
           || character == 0xfffe || character == 0xffff;
}

bool isStandIn (juce::juce_wchar character)
{
    return character >= firstStandIn && isLeftOutOfXml (character - firstStandIn);
}

/** The document with its references to characters that XML leaves out made to their stand-ins; none if it has none.
    Only a document in an encoding of single bytes for ASCII holds them as JUCE writes them.
*/
std::optional<std::string> referToStandIns (std::string_view document)
{
    constexpr size_t longestNumber = 8;
    std::string result;
    size_t done = 0;

    for (auto start = document.find ("&#"); start != std::string_view::npos; start = document.find ("&#", start + 2))
    {
        const bool isHex = document.substr (start + 2, 1) == "x";
        const auto digits = start + 2 + (isHex ? 1 : 0), end = document.find (';', digits);

        if (end == std::string_view::npos || end == digits || end - digits > longestNumber)
            continue;

        const auto number = juce::String (document.data() + digits, end - digits);
        const auto character = isHex ? number.getHexValue64() : number.getLargeIntValue();

        if (! number.containsOnly (isHex ? "0123456789abcdefABCDEF" : "0123456789") || ! isLeftOutOfXml (character))
            continue;

        result.append (document.substr (done, start - done));
        result += ("&#x" + juce::String::toHexString ((juce::int64) firstStandIn + character) + ";").toStdString();
        done = end + 1;
    }

    if (done == 0)
        return {};

    result.append (document.substr (done));
    return result;
}

/** Whether a byte must stand for the ASCII character of that code in any encoding that expat reads: all that XML's
    markup needs does.
*/
bool isMarkupByte (int byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r'
           || (byte >= 0x20 && byte < 0x7f && juce::String ("$@\\^`{}~").indexOfChar ((juce::juce_wchar) byte) < 0);
}

/** The characters of an encoding of single bytes, as the C library knows it: -1 for a byte that stands for none.
    False for an encoding that it does not know, or in which a byte need not stand for a character alone.
*/
bool mapSingleBytes (const char* encoding, int (&map)[256])
{
    const auto converter = ::iconv_open ("UTF-32LE", encoding);
    const auto failed = (iconv_t) -1; // NOLINT(performance-no-int-to-ptr): how iconv says so

    if (converter == failed)
        return false;

    bool isSingleBytes = true;

    for (int byte = 0; byte < 256 && isSingleBytes; ++byte)
    {
        char input = (char) byte, output[8] = {};
        char *in = &input, *out = output;
        size_t inLeft = 1, outLeft = sizeof (output);
        ::iconv (converter, nullptr, nullptr, nullptr, nullptr);
        const auto converted = ::iconv (converter, &in, &inLeft, &out, &outLeft);

        if (converted == (size_t) -1 && errno == EILSEQ)
            map[byte] = -1;
        else if (converted != (size_t) -1 && outLeft == sizeof (output) - 4)
            map[byte] = (int) juce::ByteOrder::littleEndianInt (output);
        else
            isSingleBytes = false;

        isSingleBytes = isSingleBytes && (! isMarkupByte (byte) || map[byte] == byte);
    }

    ::iconv_close (converter);
    return isSingleBytes;
}

/** Builds the JUCE tree of a document from expat's events. Expat neither recurses nor reads past its input. */
class TreeBuilder
{
public:
    /** A null encoding lets the document say its own. */
    TreeBuilder (const char* encoding, bool readsStandIns)
        : parser (XML_ParserCreate (encoding)),
          hasStandIns (readsStandIns)
    {
        XML_SetUserData (parser, this);
        XML_SetElementHandler (parser, startElement, endElement);
        XML_SetCharacterDataHandler (parser, addCharacters);
        XML_SetCdataSectionHandler (parser, startCharacterData, endCharacterData);
        XML_SetSkippedEntityHandler (parser, skipEntity);
        XML_SetUnknownEncodingHandler (parser, describeEncoding, this);

        // Nothing is fetched from outside the document, and a document that asks for it does not read whole.
        XML_SetExternalEntityRefHandler (parser, [] (XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                                                     const XML_Char*) { return (int) XML_STATUS_ERROR; });
    }

    ~TreeBuilder() { XML_ParserFree (parser); }

    std::unique_ptr<juce::XmlElement> parse (const char* bytes, size_t size, juce::String* error)
    {
        if (parser == nullptr)
            return refuse (error, "there is no memory to read it");

        constexpr size_t longestPart = 1 << 24;
        bool isLast = false;

        do
        {
            const auto part = std::min (size, longestPart);
            isLast = part == size;

            if (XML_Parse (parser, bytes, (int) part, isLast) != XML_STATUS_OK)
                return refuse (error, describeError());

            bytes += part;
            size -= part;
        } while (! isLast);

        return std::move (root);
    }

    bool hasRefusedAReference() const { return XML_GetErrorCode (parser) == XML_ERROR_BAD_CHAR_REF; }

private:
    XML_Parser parser;
    const bool hasStandIns;
    std::unique_ptr<juce::XmlElement> root;
    std::vector<juce::XmlElement*> open;
    std::string text;
    juce::String refusal, unreadableEncoding;

    TreeBuilder (const TreeBuilder&) = delete;
    TreeBuilder& operator= (const TreeBuilder&) = delete;

    /** The builder of a parse that goes on: expat may call a handler or two after it was told to stop. */
    static TreeBuilder* from (void* userData)
    {
        auto* self = static_cast<TreeBuilder*> (userData);
        return self->refusal.isEmpty() ? self : nullptr;
    }

    juce::String describeError() const
    {
        if (XML_GetErrorCode (parser) == XML_ERROR_UNKNOWN_ENCODING && unreadableEncoding.isNotEmpty())
            return "it is in the encoding " + unreadableEncoding.quoted() + ", which cannot be read";

        const auto reason = refusal.isNotEmpty() ? refusal : juce::String (XML_ErrorString (XML_GetErrorCode (parser)));

        return reason + " at line " + juce::String ((juce::int64) XML_GetCurrentLineNumber (parser)) + ", column "
               + juce::String ((juce::int64) XML_GetCurrentColumnNumber (parser) + 1);
    }

    void stop (const juce::String& reason)
    {
        if (refusal.isEmpty())
            refusal = reason;

        XML_StopParser (parser, XML_FALSE);
    }

    juce::String toText (const char* utf8, size_t size = std::string::npos) const
    {
        auto text = juce::String::fromUTF8 (utf8, size == std::string::npos ? -1 : (int) size);

        if (! hasStandIns)
            return text;

        std::wstring original;

        for (const auto character : text)
            original += (wchar_t) (isStandIn (character) ? character - firstStandIn : character);

        return juce::String (original.c_str());
    }

    /** JUCE drops a run of text that is white space alone, and joins what comments and instructions split. */
    void addText (bool evenIfBlank)
    {
        auto content = toText (text.data(), text.size());
        text.clear();

        if (evenIfBlank || content.containsNonWhitespaceChars())
            open.back()->addChildElement (juce::XmlElement::createTextElement (content));
    }

    static void XMLCALL startElement (void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        auto* builder = from (userData);

        if (builder == nullptr)
            return;

        auto& self = *builder;

        if ((int) self.open.size() >= deepestXml)
            return self.stop ("it is nested deeper than " + juce::String (deepestXml) + " levels");

        const auto isKept = [&self] (const juce::String& xmlName)
        {
            // A few names are valid XML that JUCE would not keep.
            if (! juce::XmlElement::isValidXmlName (xmlName))
                self.stop ("the name " + xmlName.quoted() + " cannot be kept");

            return self.refusal.isEmpty();
        };

        const auto tagName = juce::String::fromUTF8 (name);

        if (! isKept (tagName))
            return;

        auto element = std::make_unique<juce::XmlElement> (tagName);

        for (auto** attribute = attributes; *attribute != nullptr; attribute += 2)
        {
            if (const auto attributeName = juce::String::fromUTF8 (attribute[0]); isKept (attributeName))
                element->setAttribute (juce::Identifier (attributeName), self.toText (attribute[1]));
            else
                return;
        }

        auto* const added = element.get();

        if (self.open.empty())
            self.root = std::move (element);
        else
        {
            self.addText (false);
            self.open.back()->addChildElement (element.release());
        }

        self.open.push_back (added);
    }

    static void XMLCALL endElement (void* userData, const XML_Char*)
    {
        if (auto* self = from (userData))
        {
            self->addText (false);
            self->open.pop_back();
        }
    }

    static void XMLCALL addCharacters (void* userData, const XML_Char* characters, int length)
    {
        if (auto* self = from (userData))
            self->text.append (characters, (size_t) length);
    }

    /** A section of character data is a text of its own, as JUCE reads it. */
    static void XMLCALL startCharacterData (void* userData)
    {
        if (auto* self = from (userData))
            self->addText (false);
    }

    static void XMLCALL endCharacterData (void* userData)
    {
        if (auto* self = from (userData))
            self->addText (true);
    }

    /** Expat itself reads UTF-8, UTF-16, ISO-8859-1 and ASCII; editors also write the other encodings of single bytes.
     */
    static int XMLCALL describeEncoding (void* userData, const XML_Char* name, XML_Encoding* info)
    {
        *info = {};

        if (mapSingleBytes (name, info->map))
            return XML_STATUS_OK;

        static_cast<TreeBuilder*> (userData)->unreadableEncoding = juce::String::fromUTF8 (name);
        return XML_STATUS_ERROR;
    }

    static void XMLCALL skipEntity (void* userData, const XML_Char* name, int isParameterEntity)
    {
        if (auto* self = from (userData); self != nullptr && ! isParameterEntity)
            self->stop ("the entity &" + juce::String::fromUTF8 (name) + "; is not defined in it");
    }
};

std::unique_ptr<juce::XmlElement> parseWith (const char* encoding, const void* bytes, size_t size, juce::String* error)
{
    const auto* text = static_cast<const char*> (bytes);
    TreeBuilder builder (encoding, false);

    if (auto root = builder.parse (text, size, error); root != nullptr || ! builder.hasRefusedAReference())
        return root;

    if (const auto referringToStandIns = referToStandIns ({ text, size }))
        return TreeBuilder (encoding, true).parse (referringToStandIns->data(), referringToStandIns->size(), error);

    return {};
}

/** Expat would take the zeros of UTF-32 for UTF-16 gone wrong. */
bool isUtf32 (const void* bytes, size_t size)
{
    constexpr std::string_view starts[] = {
        { "\0\0\xfe\xff", 4 }, { "\xff\xfe\0\0", 4 }, { "\0\0\0<", 4 }, { "<\0\0\0", 4 }
    };
    const std::string_view start (static_cast<const char*> (bytes), std::min<size_t> (size, 4));
    return std::find (std::begin (starts), std::end (starts), start) != std::end (starts);
}

} // namespace

std::unique_ptr<juce::XmlElement> parseWholeXml (const void* bytes, size_t size, juce::String* error)
{
    if (bytes != nullptr && isUtf32 (bytes, size))
        return refuse (error, "it is in the encoding \"UTF-32\", which cannot be read");

    return parseWith (nullptr, bytes, size, error);
}

std::unique_ptr<juce::XmlElement> parseWholeXml (const juce::String& text, juce::String* error)
{
    return parseWith ("UTF-8", text.toRawUTF8(), text.getNumBytesAsUTF8(), error);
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

    return parseWholeXml (bytes + headerSize, length, error);
}

std::unique_ptr<juce::XmlElement> readWholeXmlFile (const juce::File& file, juce::String* error)
{
    juce::MemoryBlock bytes;
    juce::String reason;

    if (auto result = readFile (file, bytes); result.failed())
        return refuse (error, result.getErrorMessage());

    if (auto root = parseWholeXml (bytes.getData(), bytes.getSize(), &reason))
        return root;

    return refuse (error, "Could not read " + file.getFullPathName() + ": " + reason);
}

} // namespace orvanta::platform
