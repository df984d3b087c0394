/*
 * Checks that the refresh timer calls back no sooner than its period, falls silent once stopped or
 * while its window is off the desktop, and may be stopped or started from inside its own callback.
 * The fixture gives each test a visible window and a list of call times, and waiting pumps
 * messages so that calls can arrive.
 */
#include "Platform/RefreshTimer.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

struct Refresh : testing::Test
{
    Refresh()
    {
        window.setBounds (100, 100, 200, 100);
        window.setVisible (true);
    }

    double now() const { return juce::Time::getMillisecondCounterHiRes(); }

    juce::DocumentWindow window { "Refresh", juce::Colours::grey, 0 };
    std::vector<double> calls;
    // Declared last, so destroyed first, while the window and the list that its callback fills
    // still exist.
    platform::RefreshTimer timer { window, [this] { calls.push_back (now()); } };
};

TEST_F (Refresh, CallsBackNoMoreOftenThanItsPeriodOnlyWhileRunningAndOnAWindow)
{
    constexpr double period = 30;
    const auto start = now();
    timer.start (period);
    EXPECT_TRUE (waitUntil ([&] { return calls.size() >= 20; }));

    // Never sooner than its period after the start, and never more often on average.
    ASSERT_FALSE (calls.empty());
    EXPECT_GE (calls.front() - start, period);
    // Call n may come no sooner than n periods after the start, so the 20 awaited here need at
    // least 600 ms.
    EXPECT_LE ((double) calls.size(), (calls.back() - start) / period);

    timer.stop();
    calls.clear();
    pumpMessages (200);
    EXPECT_TRUE (calls.empty()) << "stopped";

    window.removeFromDesktop();
    timer.start (period);
    pumpMessages (200);
    EXPECT_TRUE (calls.empty()) << "on no window";

    window.addToDesktop();
    window.setVisible (true);
    EXPECT_TRUE (waitUntil ([&] { return ! calls.empty(); })) << "back on a window";
}

TEST_F (Refresh, MayBeStoppedAndStartedFromItsOwnCall)
{
    int numCalls = 0;
    platform::RefreshTimer once { window, [&]
                                  {
                                      ++numCalls;
                                      once.stop();
                                  } };
    once.start (10);
    ASSERT_TRUE (waitUntil ([&] { return numCalls == 1; }));
    pumpMessages (200);
    EXPECT_EQ (numCalls, 1);

    // The count is 1 already, so this timer calls three times: at 2 and 3 it starts itself again,
    // at 4 it stops.
    platform::RefreshTimer thrice { window, [&] { ++numCalls < 4 ? thrice.start (10) : thrice.stop(); } };
    thrice.start (10);
    EXPECT_TRUE (waitUntil ([&] { return numCalls == 4; }));
    pumpMessages (200);
    EXPECT_EQ (numCalls, 4);
}

} // namespace
} // namespace orvanta::test
