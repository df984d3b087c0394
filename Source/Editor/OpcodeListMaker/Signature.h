#pragma once

#include <string>
#include <vector>

namespace orvanta
{

/** One form of an opcode, in the letters by which Csound lists the types of its outputs and inputs. */
struct Signature
{
    std::string outputs, inputs;
};

struct OpcodeHelp
{
    /** The outputs and inputs in words. */
    std::string account;

    /** A line of code that uses the opcode. */
    std::string usage;
};

/** Describes the plainest of an opcode's forms, joined with those that differ from it only in their rates.
    There must be at least one form.
*/
OpcodeHelp describeOpcode (const std::string& name, const std::vector<Signature>& forms);

} // namespace orvanta
