#pragma once

#include "Host/CsoundInstance.h"

#include <juce_core/juce_core.h>

namespace orvanta
{

/** Runs GEN routines in a small Csound of its own, so that no instrument is disturbed. One thread at a time. */
class TableGenerator
{
public:
    TableGenerator();

    /** The values that an f-statement of numbers gives; empty if it is malformed or Csound refuses it. */
    juce::Array<float> generate (const juce::String& statement);

private:
    CsoundInstance csound;
};

} // namespace orvanta
