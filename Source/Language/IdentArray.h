#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** The identifier names that a GUI line may carry, in the order in which the parser looks for them. */
class IdentArray : public juce::StringArray
{
public:
    /** The list is constant and lives until the program ends, so any thread may read it at any time. */
    static const IdentArray* getInstance();

private:
    IdentArray();
};

} // namespace orvanta
