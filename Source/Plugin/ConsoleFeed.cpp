/*
 * Reads the messages afresh from position 0 on a change and replaces the text of the views, then
 * lets the timer hold back further changes.
 */
#include "Plugin/ConsoleFeed.h"

namespace orvanta
{
namespace
{

constexpr size_t bytesShown = 64 * 1024;
constexpr int restMilliseconds = 200;

} // namespace

void ConsoleFeed::add (juce::TextEditor& view)
{
    views.push_back (&view);
    fill();
}

void ConsoleFeed::update()
{
    if (! views.empty() && ! isTimerRunning() && instrument.readCsoundOutput (position, bytesShown).isNotEmpty())
        fill();
}

void ConsoleFeed::timerCallback()
{
    // Must come first, since update() does nothing while the timer runs.
    stopTimer();

    if (! instrument.isGuiEnabled())
        update();
}

void ConsoleFeed::fill()
{
    position = 0;
    const auto text = instrument.readCsoundOutput (position, bytesShown);

    for (auto* view : views)
    {
        view->setText (text, false);
        view->moveCaretToEnd();
    }

    startTimer (restMilliseconds);
}

} // namespace orvanta
