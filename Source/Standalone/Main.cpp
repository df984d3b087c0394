#include "Platform/Process.h"
#include "Standalone/OrvantaStandalone.h"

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
