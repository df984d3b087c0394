/*
 * Carries breakpoint requests to the thread that runs Csound, and what a breakpoint shows back
 * from it, without making that thread wait. Callers change the armed set under the lock and
 * publish it as a complete list in pending; sendRequests() takes the list, passes it on in
 * portions and hands it back through retired to be freed. A hit fills one of three slots, which
 * trade places by atomic exchange, and getText() turns the newest into text.
 */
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

/** Marks the newest of the three stops as one that has not been shown. */
constexpr int unshown = 4, indexMask = 3;

template <size_t size>
void copyText (std::array<char, size>& destination, const char* text)
{
    const auto cut = cutAtCharacter (text != nullptr ? text : "", size - 1);
    std::copy (cut.begin(), cut.end(), destination.begin());
    destination[cut.size()] = 0;
}

/** Csound's number for one instrument of an instr line; 0 for a name that it does not know, which it warns of. */
MYFLT findNumber (CSOUND* csound, const std::string& instrument)
{
    // An empty name passes this test too and gives 0, which sendRequests() skips.
    if (std::ranges::all_of (instrument, [] (char c) { return c >= '0' && c <= '9'; }))
        return std::strtod (instrument.c_str(), nullptr);

    const auto number = csound->strarg2insno (csound, const_cast<char*> (instrument.c_str()), 1);
    return number > 0 && number != NOT_AN_INSTRUMENT ? (MYFLT) number : 0;
}

} // namespace

struct Debugger::Callback
{
    static void breakpointCallback (CSOUND*, debug_bkpt_info_t* breakpoint, void* userData)
    {
        using Kind = Stop::Variable::Kind;

        auto& debugger = *static_cast<Debugger*> (userData);
        auto& kCycles = debugger.debugKCycles;

        if (debugger.mustRestartCounting.exchange (false))
            kCycles = 0;

        // The first hit after a restart takes the instrument's own counter, and each later hit
        // adds one: 100, 101, 102.
        kCycles = kCycles == 0 ? breakpoint->breakpointInstr->kcounter : kCycles + 1;

        auto& stop = debugger.stops[(size_t) debugger.filling];
        stop.instrument = breakpoint->breakpointInstr->p1;
        stop.kCycles = kCycles;
        stop.numVariables = 0;

        for (const auto* variable = breakpoint->instrVarList; variable != nullptr && stop.numVariables < maxVariables;
             variable = variable->next)
        {
            auto& copy = stop.variables[stop.numVariables++];
            const std::string_view type (variable->typeName != nullptr ? variable->typeName : "");
            copy.kind = Kind::typeOnly;

            // Data is read only for the types known here. For an a-variable, the value copied
            // below is its first sample.
            if (variable->name == nullptr || variable->name[0] == '#')
                copy.kind = Kind::hidden;
            else if (type == "S")
                copy.kind = Kind::text;
            else if ((type == "i" || type == "k" || type == "a") && variable->data != nullptr)
                copy.kind = Kind::number;

            copyText (copy.name, variable->name);
            copyText (copy.type, type.data());

            if (copy.kind == Kind::text)
                copyText (copy.text, static_cast<const char*> (variable->data));
            else if (copy.kind == Kind::number)
                copy.value = *static_cast<const MYFLT*> (variable->data);
        }

        // The filled slot is published and the one it replaces is filled next. With filling 0 and
        // newest 1, newest becomes 0 | 4 = 4 and filling becomes 1. The indices in filling, newest
        // and shown always differ, so a slot being read is never written.
        debugger.filling = debugger.newest.exchange (debugger.filling | unshown) & indexMask;
        debugger.stopped = true;
    }
};

Debugger::Debugger() = default;

Debugger::~Debugger()
{
    retire (std::exchange (sending, nullptr));
    retire (pending.exchange (nullptr));
    freeRetired();
}

juce::String Debugger::describe (const Stop& stop)
{
    using Kind = Stop::Variable::Kind;
    constexpr int ruleLength = 54;

    auto text = "\nBreakpoint at instr " + platform::toSixDigitText (stop.instrument)
                + "\tNumber of k-cycles into performance: " + juce::String (stop.kCycles) + "\n"
                + juce::String::repeatedString ("-", ruleLength);

    for (size_t i = 0; i < stop.numVariables; ++i)
    {
        const auto& variable = stop.variables[i];
        text << " \n";

        if (variable.kind == Kind::hidden)
            continue;

        text << " VarName:" << decodeLeniently (variable.name.data()) << "\t";

        if (variable.kind == Kind::text)
            text << " value=" << decodeLeniently (variable.text.data());
        else if (variable.kind == Kind::number)
            text << " value=" << platform::toSixDigitText (variable.value);

        text << " varType[" << decodeLeniently (variable.type.data()) << "]";
    }

    return text;
}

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

    // With no breakpoint left, a stopped Csound must go on, or nothing would release it.
    if (breakpointInstruments.empty())
        mustRestartCounting = mustResume = true;
}

void Debugger::resume()
{
    // Ignored unless stopped, so that no request is left over to release a later stop.
    if (stopped)
        mustResume = true;
}

void Debugger::disarm()
{
    // Only armed is emptied; breakpointInstruments keeps the full set, from which restart() arms
    // again.
    const juce::ScopedLock sl (lock);
    armed.clear();
    armedHaveChanged();
}

juce::String Debugger::getText() const
{
    const juce::ScopedLock sl (lock);
    freeRetired();

    if ((newest & unshown) != 0)
    {
        // Gives back the slot shown before, without the unshown mark, so the next call keeps the
        // text. With shown 2 and newest 4, newest becomes 2 and shown 4 & 3 = 0.
        shown = newest.exchange (shown) & indexMask;
        debugText = describe (stops[(size_t) shown]);
    }

    return debugText;
}

void Debugger::restart()
{
    const juce::ScopedLock sl (lock);
    // Clearing isInitialised makes sendRequests() set up the debugger again, as the new Csound
    // knows nothing of it.
    stopped = isInitialised = mustResume = false;
    mustRestartCounting = true;
    armed = breakpointInstruments;
    armedHaveChanged();
}

void Debugger::armedHaveChanged()
{
    // Split here, as the thread that sends them must not allocate.
    auto requests = std::make_unique<Requests>();

    // A line of "1, +lead" gives the two instruments "1" and "lead".
    for (const auto& line : armed)
        for (const auto& instrument : juce::StringArray::fromTokens (line, ",", {}))
            requests->instruments.push_back (instrument.trim().trimCharactersAtStart ("+").toStdString());

    // Ones that were never taken up are freed here, and the others once they come back.
    delete pending.exchange (requests.release());
    freeRetired();
}

void Debugger::freeRetired() const
{
    // Takes the whole chain at once, so a list retired meanwhile starts a new one.
    for (auto* requests = retired.exchange (nullptr); requests != nullptr;)
        delete std::exchange (requests, requests->nextRetired);
}

void Debugger::retire (Requests* requests)
{
    if (requests == nullptr)
        return;

    requests->nextRetired = retired.load();

    // A failed exchange writes the current head into nextRetired, so the loop only has to try
    // again.
    while (! retired.compare_exchange_weak (requests->nextRetired, requests))
        continue;
}

void Debugger::sendRequests (CSOUND* csound)
{
    if (auto* fresh = pending.exchange (nullptr))
    {
        // A new list is complete in itself, so the rest of the old one is dropped and Csound's
        // breakpoints are cleared.
        retire (std::exchange (sending, fresh));
        numSent = 0;

        if (isInitialised)
            csoundClearBreakpoints (csound);
    }

    if (sending != nullptr && ! isInitialised && ! sending->instruments.empty())
    {
        csoundDebuggerInit (csound);
        csoundSetBreakpointCallback (csound, Callback::breakpointCallback, this);
        isInitialised = true;
    }

    // A list of 70 takes three k-cycles: 32, 32 and 6. Unknown names use up places as well.
    for (int i = 0; i < breakpointsPerKCycle && sending != nullptr && numSent < sending->instruments.size(); ++i)
        if (const auto number = findNumber (csound, sending->instruments[numSent++]); number > 0)
            csoundSetInstrumentBreakpoint (csound, number, 0);

    if (sending != nullptr && numSent == sending->instruments.size())
        retire (std::exchange (sending, nullptr));

    // A resume request is used up even if nothing is stopped. The stopped flag is cleared before
    // Csound continues, so the next hit can set it again.
    if (mustResume.exchange (false) && stopped.exchange (false))
        csoundDebugContinue (csound);
}

} // namespace orvanta
