// Writes opcodes.txt, the source editor's help list, from the opcodes of the installed Csound.

#include "Editor/OpcodeListMaker/Signature.h"

#include <csound.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <span>

namespace
{

using Opcodes = std::map<std::string, std::vector<orvanta::Signature>>;

/** Csound lists its operators and block keywords too, whose signatures say nothing of how they are written. */
bool isWrittenAsOpcode (const std::string& name)
{
    static const std::set<std::string> blockKeywords { "instr", "endin", "opcode", "endop" };
    // The cast is needed because isalpha() is undefined for a negative char. An empty name starts
    // with a null character and is rejected.
    return std::isalpha ((unsigned char) name[0]) != 0 && ! blockKeywords.contains (name);
}

Opcodes listOpcodes()
{
    // Must come before the first instance is created, or Csound would initialise itself with its
    // default flags.
    csoundInitialize (CSOUNDINIT_NO_SIGNAL_HANDLER | CSOUNDINIT_NO_ATEXIT);
    // Discards Csound's messages, which would otherwise clutter the tool's output.
    csoundSetDefaultMessageCallback ([] (CSOUND*, int, const char*, va_list) {});

    auto* csound = csoundCreate (nullptr);
    opcodeListEntry* entries = nullptr;
    Opcodes opcodes;

    // A negative count reports an error; it leaves the result empty, which main() treats as
    // failure.
    if (const auto count = csoundNewOpcodeList (csound, &entries); count > 0)
    {
        // Csound lists each form of an opcode as an entry of its own, so forms with the same name
        // are gathered under one key. The strings are copied, as the list is disposed of below.
        for (const auto& entry : std::span (entries, (size_t) count))
            if (isWrittenAsOpcode (entry.opname))
                opcodes[entry.opname].push_back ({ entry.outypes, entry.intypes });

        csoundDisposeOpcodeList (csound, entries);
    }

    csoundDestroy (csound);
    return opcodes;
}

} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "Usage: OpcodeListMaker FILE\n";
        return 2;
    }

    const auto opcodes = listOpcodes();
    std::ofstream file (argv[1]);

    // The map is sorted by name, so the same opcodes give the same file each time.
    for (const auto& [name, forms] : opcodes)
    {
        const auto help = orvanta::describeOpcode (name, forms);
        // The empty second field keeps the account and usage in the third and fourth places, where
        // OpcodeList reads them.
        file << '"' << name << "\";\"\";\"" << help.account << "\";\"" << help.usage << "\"\n";
    }

    // Closing flushes the buffer, so a late write error still shows in the test below.
    file.close();

    if (file && ! opcodes.empty())
        return 0;

    std::cerr << "Could not write Csound's opcodes to " << argv[1] << '\n';
    return 1;
}
