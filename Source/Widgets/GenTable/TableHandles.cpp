/*
 * Converts between the fields of a GEN statement, where breakpoints are given by relative lengths,
 * and a list of absolute positions. insert() and move() rely on the list being sorted and keep
 * positions whole.
 */
#include "Widgets/GenTable/TableHandles.h"

#include "Platform/Numbers.h"

namespace orvanta
{

TableHandles TableHandles::fromSegments (const juce::StringArray& tokens)
{
    constexpr int genToken = 4, firstAmpToken = 5;

    TableHandles handles;
    double position = 0, peak = 0;

    // Amplitudes are at tokens 5, 7, 9 and so on, each after its length. "f 1 0 1024 7 0 512 1 512
    // 0" gives positions 0, 512 and 1024. The extra 1 in the limit lets a last length without an
    // amplitude make a breakpoint too, at 0.
    for (int k = firstAmpToken; k < tokens.size() + (k > firstAmpToken ? 1 : 0); k += 2)
    {
        // Csound, too, drops the fraction of a length.
        if (k > firstAmpToken)
            position += std::max (0, platform::truncateToInt (tokens[k - 1].getDoubleValue()));

        const auto amp = tokens[k].getDoubleValue();
        handles.list.push_back ({ position, std::isfinite (amp) ? amp : 0.0 });
        peak = std::max (peak, std::abs (handles.list.back().amp));
    }

    // Amplitudes 0, 5 and -10 become 0, 0.5 and -1. An all-zero table is left alone, as its peak
    // cannot divide.
    if (tokens[genToken].getIntValue() > 0 && peak > 0)
        for (auto& handle : handles.list)
            handle.amp /= peak;

    if (handles.list.size() > 1)
        handles.list.front().fixedPos = handles.list.back().fixedPos = true;

    return handles;
}

TableHandles TableHandles::fromValues (const juce::Array<float>& values)
{
    TableHandles handles;

    for (const auto value : values)
        handles.list.push_back ({ (double) handles.list.size(), value, true });

    return handles;
}

juce::Array<double> TableHandles::toSegments() const
{
    juce::Array<double> fields;

    for (size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            fields.add (list[i].position - list[i - 1].position);

        fields.add (list[i].amp);
    }

    return fields;
}

juce::Array<double> TableHandles::toValues() const
{
    auto count = list.size();

    // 1, 0, 0.5, 0, 0 becomes 1, 0, 0.5. One value is kept even if all are 0.
    while (count > 1 && list[count - 1].amp == 0)
        --count;

    juce::Array<double> fields;

    for (size_t i = 0; i < count; ++i)
        fields.add (list[i].amp);

    return fields;
}

size_t TableHandles::insert (double position, double amp)
{
    // At an equal position the new breakpoint goes after the existing one.
    const auto next = std::ranges::upper_bound (list, position, {}, &Handle::position);
    const auto inserted = list.insert (next, { std::round (position), amp });
    return (size_t) (inserted - list.begin());
}

void TableHandles::move (size_t index, double position, double amp, double gap, int tableSize)
{
    auto& handle = list[index];
    handle.amp = amp;

    const auto left = index > 0 ? list[index - 1].position + gap : 0.0;
    const auto right =
        index + 1 < list.size() ? std::min<double> (list[index + 1].position - gap, tableSize) : tableSize;

    // With neighbours at 10 and 20 and a gap of 2, the position stays within 12 to 18. Without
    // room between them only the amplitude changes.
    if (! handle.fixedPos && left <= right)
        handle.position = std::round (std::clamp (position, left, right));
}

} // namespace orvanta
