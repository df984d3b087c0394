#include "Host/TableGenerator.h"

#include <csdl.h>

namespace orvanta
{
namespace
{

/** Every table is made under this number, and so replaces the last. */
constexpr int scratchTable = 1;

/** Csound cannot recover from a failed allocation outside a k-cycle. */
constexpr double largestTable = (1 << 24) + 1;

/** The p-fields, from p1 on; none if one is not a number. */
std::vector<double> readFields (const juce::String& statement)
{
    const auto text = statement.trim();
    auto tokens = juce::StringArray::fromTokens (text.substring (1), false);
    tokens.removeEmptyStrings();

    if (! text.startsWithChar ('f'))
        return {};

    std::vector<double> fields;

    for (const auto& token : tokens)
    {
        if (! token.containsOnly ("0123456789+-.eE") || ! std::isfinite (token.getDoubleValue()))
            return {};

        fields.push_back (token.getDoubleValue());
    }

    return fields;
}

} // namespace

TableGenerator::TableGenerator() : csound (createCsoundInstance (nullptr, [] (CSOUND*, int, const char*, va_list) {}))
{
    csoundSetHostImplementedAudioIO (csound.get(), 1, 0);
    csoundSetOption (csound.get(), "--nodisplays");

    if (csoundCompileOrc (csound.get(), "0dbfs = 1\n") != CSOUND_SUCCESS
        || csoundStart (csound.get()) != CSOUND_SUCCESS)
        csound.reset();
}

juce::Array<float> TableGenerator::generate (const juce::String& statement)
{
    constexpr size_t sizeField = 2, fewestFields = 5;
    const auto fields = readFields (statement);

    if (csound == nullptr || fields.size() < fewestFields || fields.size() >= PMAX
        || std::abs (fields[sizeField]) > largestTable)
        return {};

    const auto event = std::make_unique<EVTBLK>();
    event->opcod = 'f';
    event->pcnt = (int16) fields.size();
    std::ranges::copy (fields, event->p + 1);
    event->p[1] = scratchTable;

    FUNC* table = nullptr;

    if (csound->hfgens (csound.get(), &table, event.get(), 1) != 0 || table == nullptr)
        return {};

    return { table->ftable, (int) table->flen };
}

} // namespace orvanta
