#include "Host/Performance.h"

#include "Host/Utf8.h"

namespace orvanta
{
namespace
{

/** What the counter stands at before the first k-cycle, which brings the first exchange forward. */
constexpr int initialExchangeCount = 10;

constexpr int idleMilliseconds = 5;

/** How often one who waits for Csound asks whether it still responds. */
constexpr int waitSliceMilliseconds = 50;

using EngineHold = platform::TimedLock::ScopedLockType;

} // namespace

Performance::Performance (WidgetStore& store, OrvantaMessageQueue& messageQueue, ConsoleLog& consoleToUse)
    : Thread ("Csound Performance"),
      widgets (store),
      queue (messageQueue),
      console (consoleToUse)
{
}

Performance::~Performance()
{
    // Nothing may delete a Csound that runs, however long it takes. A program that must end meanwhile ends itself.
    stopThread (-1);
    std::unique_ptr<CsoundEngine> oldEngine;

    const EngineHold running (engineLock);
    performing = false;
    oldEngine = std::move (engine);
}

Performance::Hold::Hold (const Performance& performance)
    : lock (performance.engineLock),
      isHeld (
          [&]
          {
              // Once Csound has stopped responding, a caller takes the lock only if it is free at once. Each wait
              // would otherwise add up over the many calls of one step, and outlast a stall that is long but ends.
              while (! performance.watch->hasStoppedResponding())
                  if (lock.tryEnterFor (waitSliceMilliseconds))
                      return true;

              return lock.tryEnter();
          }())
{
}

Performance::Hold::~Hold()
{
    if (isHeld)
        lock.exit();
}

bool Performance::stop()
{
    const juce::ScopedLock compiling (compileLock);
    signalThreadShouldExit();

    while (isThreadRunning())
    {
        if (watch->hasStoppedResponding())
            return false;

        waitForThreadToExit (waitSliceMilliseconds);
    }

    // Deleted on leaving, outside the engine's lock.
    std::optional<std::unique_ptr<CsoundEngine>> oldEngine = betweenKCycles (
        [this] (CsoundEngine*)
        {
            performing = false;
            return std::optional (std::move (engine));
        });

    return oldEngine.has_value();
}

void Performance::start (const CsoundEngine::Setup& setup)
{
    const juce::ScopedLock compiling (compileLock);

    if (! stop())
        return console.log ("Csound stopped responding, so the instrument cannot start again");

    if (setup.file == juce::File())
    {
        compiled = false;
        console.log ("Welcome to Orvanta, problems with input file...");
        return;
    }

    console.log (bytesOf (setup.file.getFullPathName()));

    // Without an engine the audio thread leaves these alone.
    midi.reset();
    debugger.restart();

    auto newEngine = std::make_unique<CsoundEngine> (setup, console, midi);
    compiled = newEngine->isPerforming();
    console.log (compiled ? "Csound compiled your file" : "Csound couldn't compile your file");

    if (! compiled)
        return;

    debugger.update (newEngine->get());
    newEngine->perform();
    newEngine->beforeKCycle = [this] { prepareKCycle (true); };

    {
        // Without an engine nothing holds this lock for long.
        const EngineHold running (engineLock);
        engine = std::move (newEngine);
        widgets.connect (*engine);
        ksmpsIndex = 0;
        exchangeCounter = initialExchangeCount + 1;
        exchangeIsAsked = false;
        performing = engine->isPerforming();
    }

    if (usesOwnThread)
        runOnOwnThread();
}

void Performance::exchangeSoon()
{
    exchangeIsAsked = true;
}

void Performance::setOscSetup (const OscSetup& setup)
{
    const juce::ScopedLock compiling (compileLock);

    if (oscThread != nullptr && oscThread->getSetup() == setup)
        return betweenKCycles ([this] (CsoundEngine*) { oscThread->forgetSentValues(); });

    const auto replaceLink = [this] (std::unique_ptr<OscThread>& link)
    {
        return betweenKCycles (
            [&] (CsoundEngine*)
            {
                std::swap (oscThread, link);
                return true;
            });
    };

    // The old link must let go of its port first; it is deleted outside the engine's lock.
    if (std::unique_ptr<OscThread> none; ! replaceLink (none))
        return;

    if (setup.address.isNotEmpty())
    {
        auto link = std::make_unique<OscThread> (setup, console);
        replaceLink (link);
    }
}

//==============================================================================
void Performance::runOnOwnThread()
{
    const juce::ScopedLock compiling (compileLock);
    usesOwnThread = true;

    if (performing)
        startThread (Priority::highest);
}

void Performance::run()
{
    while (performing && ! threadShouldExit())
    {
        // JUCE's locks inherit priority, so this one passes to whoever waits for it and cannot be hogged.
        if (! held)
        {
            const EngineHold running (engineLock);
            perform();
        }

        // The device sets the pace only while Csound writes to it.
        if (held || debugger.isStopped())
            wait (idleMilliseconds);
    }

    // Closes the device, and completes an output file.
    if (const EngineHold running (engineLock); ! performing && engine->get() != nullptr)
        csoundCleanup (engine->get());
}

bool Performance::process (juce::AudioBuffer<float>& buffer, int numInputs, juce::MidiBuffer& midiMessages)
{
    const EngineHold running (engineLock);

    if (! performing || held)
    {
        if (performing)
        {
            midi.addReleases (midiMessages);
            midi.deliverOutput (midiMessages);
        }

        buffer.clear();
        return false;
    }

    midi.addInput (midiMessages);
    const auto numRendered = render (buffer, std::min (numInputs, buffer.getNumChannels()));
    midi.deliverOutput (midiMessages);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto start = channel < CsoundEngine::numOutputs ? numRendered : 0;
        buffer.clear (channel, start, buffer.getNumSamples() - start);
    }

    return true;
}

int Performance::render (juce::AudioBuffer<float>& buffer, int numInputs)
{
    const auto ksmps = engine->getKsmps();
    int numRendered = 0;

    while (numRendered < buffer.getNumSamples())
    {
        if (ksmpsIndex == ksmps)
        {
            const bool isAsked = exchangeIsAsked.load (std::memory_order_relaxed) && exchangeIsAsked.exchange (false);
            const bool exchangeIsDue = exchangeCounter > guiRefreshRate || isAsked;
            exchangeCounter = exchangeIsDue ? 0 : exchangeCounter + 1;
            ksmpsIndex = 0;

            prepareKCycle (exchangeIsDue);
            midi.reachFrame (numRendered + ksmps);
            perform();

            if (! performing)
                break;
        }

        const auto count = std::min (buffer.getNumSamples() - numRendered, ksmps - ksmpsIndex);
        engine->exchangeSamples (buffer, numInputs, numRendered, count, ksmpsIndex);
        numRendered += count;
        ksmpsIndex += count;
    }

    return numRendered;
}

void Performance::perform()
{
    watch->enter();
    engine->perform();
    watch->leave();

    if (! engine->isPerforming())
    {
        performing = false;
        hasExchanged = true;
    }
}

void Performance::prepareKCycle (bool withExchange)
{
    debugger.update (engine->get());

    // A value from outside that a widget shows is held to the widget's range.
    if (oscThread != nullptr)
        oscThread->deliverReceived (*engine, [this] (const juce::String& channel, double value)
                                    { return widgets.limitChannelValue (channel, value); });

    if (! withExchange)
        return;

    widgets.exchange (*engine, [this] { sendOutgoingMessagesToCsound(); });

    if (oscThread != nullptr)
        oscThread->sendChanges (*engine);

    hasExchanged.store (true, std::memory_order_release);
}

void Performance::sendOutgoingMessagesToCsound()
{
    queue.drain (
        [this] (const OrvantaChannelMessage& message)
        {
            if (message.messageType == OrvantaChannelMessage::updateTable)
            {
                engine->sendScoreLine (message.scoreStatement);
            }
            else if (message.messageType == OrvantaIDs::stringchannel)
            {
                console.log (bytesOf (message.channelName));
                console.log (bytesOf (message.stringValue));
                engine->setChannel (message.channelName, message.stringValue);
            }
            else
            {
                engine->setChannel (message.channelName, message.numericValue);
            }
        });
}

} // namespace orvanta
