#include "Host/Debugger.h"

#include "Host/Utf8.h"
#include "Platform/Numbers.h"

#include <csdebug.h>
#include <csdl.h>

namespace orvanta
{
namespace
{

/** Csound's queue of breakpoints has 64 places, and is emptied once in a k-cycle. */
constexpr int breakpointsPerKCycle = 32;

juce::String describe (const debug_variable_t& variable)
{
    const juce::String type (variable.typeName);
    auto text = " VarName:" + decodeLeniently (variable.name) + "\t";

    if (type == "S")
        text << " value=" << decodeLeniently (variable.data != nullptr ? static_cast<const char*> (variable.data) : "");
    else if ((type == "i" || type == "k" || type == "a") && variable.data != nullptr)
        text << " value=" << platform::toSixDigitText (*static_cast<const MYFLT*> (variable.data));

    return text + " varType[" + type + "]";
}

juce::String describe (const debug_bkpt_info_t& breakpoint, juce::uint64 kCycles)
{
    constexpr int ruleLength = 54;

    auto text = "\nBreakpoint at instr " + platform::toSixDigitText (breakpoint.breakpointInstr->p1)
                + "\tNumber of k-cycles into performance: " + juce::String (kCycles) + "\n"
                + juce::String::repeatedString ("-", ruleLength);

    for (const auto* variable = breakpoint.instrVarList; variable != nullptr; variable = variable->next)
        text << " \n" << (variable->name[0] == '#' ? juce::String() : describe (*variable));

    return text;
}

/** Csound's number for one instrument of an instr line; 0 for a name that it does not know, which it warns of. */
MYFLT findNumber (CSOUND* csound, const juce::String& instrument)
{
    if (instrument.containsOnly ("0123456789"))
        return instrument.getIntValue();

    const auto number = csound->strarg2insno (csound, (void*) instrument.toRawUTF8(), 1);
    return number > 0 && number != NOT_AN_INSTRUMENT ? (MYFLT) number : 0;
}

} // namespace

struct Debugger::Callback
{
    static void breakpointCallback (CSOUND*, debug_bkpt_info_t* breakpoint, void* userData)
    {
        auto& debugger = *static_cast<Debugger*> (userData);
        const juce::ScopedLock sl (debugger.lock);

        auto& kCycles = debugger.debugKCycles;
        kCycles = kCycles == 0 ? breakpoint->breakpointInstr->kcounter : kCycles + 1;
        debugger.debugText = describe (*breakpoint, kCycles);
        debugger.stopped = true;
    }
};

void Debugger::setBreakpoint (const juce::String& instrument)
{
    const juce::ScopedLock sl (lock);
    breakpointInstruments.insert (instrument);
    armed.insert (instrument);
    armedHaveChanged();
}

void Debugger::removeBreakpoint (const juce::String& instrument)
{
    const juce::ScopedLock sl (lock);
    breakpointInstruments.erase (instrument);
    armed.erase (instrument);
    armedHaveChanged();

    if (breakpointInstruments.empty())
    {
        debugKCycles = 0;
        mustResume = true;
    }
}

void Debugger::resume()
{
    const juce::ScopedLock sl (lock);

    if (stopped)
        hasRequests = mustResume = true;
}

void Debugger::disarm()
{
    const juce::ScopedLock sl (lock);
    armed.clear();
    armedHaveChanged();
}

juce::String Debugger::getText() const
{
    const juce::ScopedLock sl (lock);
    return debugText;
}

void Debugger::restart()
{
    const juce::ScopedLock sl (lock);
    stopped = isInitialised = mustResume = false;
    debugKCycles = 0;
    armed = breakpointInstruments;
    armedHaveChanged();
}

void Debugger::armedHaveChanged()
{
    // Split here, as the thread that sends them must not allocate.
    unsent.clear();

    for (const auto& line : armed)
        for (const auto& instrument : juce::StringArray::fromTokens (line, ",", {}))
            unsent.push_back (instrument.trim().trimCharactersAtStart ("+"));

    hasRequests = mustClear = true;
}

void Debugger::sendRequests (CSOUND* csound)
{
    const juce::ScopedLock sl (lock);

    if (! isInitialised && ! unsent.empty())
    {
        csoundDebuggerInit (csound);
        csoundSetBreakpointCallback (csound, Callback::breakpointCallback, this);
        isInitialised = true;
    }

    if (std::exchange (mustClear, false) && isInitialised)
        csoundClearBreakpoints (csound);

    for (int i = 0; i < breakpointsPerKCycle && ! unsent.empty(); ++i)
    {
        if (const auto number = findNumber (csound, unsent.back()); number > 0)
            csoundSetInstrumentBreakpoint (csound, number, 0);

        unsent.pop_back();
    }

    if (std::exchange (mustResume, false) && stopped.exchange (false))
        csoundDebugContinue (csound);

    hasRequests = ! unsent.empty();
}

} // namespace orvanta
