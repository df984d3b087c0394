#include "Platform/Process.h"
#include "Standalone/OrvantaStandalone.h"

/** Csound's system_i and system_k run their commands through this one, which takes the place of the C library's: that
    one ignores SIGINT in the whole program while a command runs, and Ctrl+C would then not ask about unsaved text.
*/
extern "C" [[gnu::visibility ("default")]] int system (const char* command)
{
    return orvanta::platform::runShellCommand (command);
}

static juce::JUCEApplicationBase* juce_CreateApplication()
{
    return new orvanta::OrvantaStandalone();
}

int main (int argc, const char* argv[])
{
    orvanta::platform::prepareForBuiltInBrowser (argc, argv);

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;
    return juce::JUCEApplicationBase::main (argc, argv);
}
