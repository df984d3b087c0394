#pragma once

#include <cstdint>
#include <string>
#include <vector>

/** The binary form of Open Sound Control 1.0, for int, float and string arguments. The readers are safe for any
    bytes: they keep what comes before the first thing that is malformed or of another type.
*/
namespace orvanta::OSC
{

struct TimeTag
{
    /** The default means "immediately". */
    std::uint32_t seconds = 0, fraction = 1;

    bool operator== (const TimeTag&) const = default;
};

class Message
{
public:
    Message() = default;

    /** Reads a packet. */
    explicit Message (std::string_view data);

    static bool isMessage (std::string_view data);

    void setAddress (std::string newAddress) { address = std::move (newAddress); }
    void addInt32 (std::int32_t value);
    void addFloat32 (float value);
    void addOscString (std::string text);

    const std::string& getAddress() const { return address; }

    /** "," and then a letter for each argument. */
    const std::string& getTypeTags() const { return typeTags; }

    /** The arguments of each type, in their order. */
    const std::vector<std::int32_t>& getInts() const { return ints; }
    const std::vector<float>& getFloats() const { return floats; }
    const std::vector<std::string>& getStrings() const { return strings; }

    /** The packet. */
    std::string getData() const;

private:
    std::string address, typeTags = ",";
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    std::vector<std::string> strings;
};

struct Bundle
{
    Bundle() = default;

    /** Reads a packet, skipping the elements that are neither messages nor bundles. */
    explicit Bundle (std::string_view data);

    static bool isBundle (std::string_view data);

    /** The packet, with the messages before the nested bundles. */
    std::string getData() const;

    TimeTag timeTag;
    std::vector<Message> messages;
    std::vector<Bundle> bundles;
};

} // namespace orvanta::OSC
