#include "Platform/EventLoop.h"
#include "Platform/Process.h"
#include "Platform/SidewaysWheel.h"
#include "Support/Testing.h"

#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <future>
#include <iostream>
#include <thread>

namespace orvanta::test
{
namespace
{

/** A window that notes the keys and clicks that reach it. */
class HearingWindow final : public juce::DocumentWindow
{
public:
    HearingWindow() : DocumentWindow ("Hearing", juce::Colours::grey, 0)
    {
        setUsingNativeTitleBar (true);
        setWantsKeyboardFocus (true);
        setBounds (100, 100, 300, 200);
        setVisible (true);
    }

    juce::String getId() const { return juce::String ((juce::pointer_sized_uint) getPeer()->getNativeHandle()); }

    juce::String typed;
    int numClicks = 0;

private:
    bool keyPressed (const juce::KeyPress& key) override
    {
        typed << juce::String::charToString (key.getTextCharacter());
        return true;
    }

    void mouseDown (const juce::MouseEvent&) override { ++numClicks; }
};

// The events come in while the program is busy, and before it looks at its socket again it asks the display
// something: Xlib reads them off the socket on the way to the answer, and nothing more comes after them.
TEST (QueuedEvents, AnEventReadWhileTheProgramAwaitsAnAnswerIsHandledAtOnce)
{
    platform::handleEveryQueuedEvent();
    HearingWindow window;
    ASSERT_TRUE (waitUntil ([&] { return window.getPeer() != nullptr && window.isOnDesktop(); }));
    run ({ "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Hearing$" });
    run ({ "xdotool", "windowactivate", "--sync", window.getId() });
    ASSERT_TRUE (waitUntil ([&] { return window.getPeer()->isFocused(); }));
    pumpMessages (300);

    run ({ "xdotool", "mousemove", "--window", window.getId(), "150", "100", "key", "x", "click", "1" });
    juce::Thread::sleep (300);
    // As the program asks, whether the window has the keyboard: a round trip to the display.
    ASSERT_TRUE (window.getPeer()->isFocused());

    EXPECT_TRUE (waitUntil ([&] { return window.typed == "x" && window.numClicks == 1; }, 3000))
        << "heard " << window.typed.quoted() << " and " << window.numClicks << " clicks";
}

/** An eventfd that the loop watches, with a callback that reads it and notes that it ran. */
struct WatchedFile
{
    explicit WatchedFile (std::function<void()> then = {}) : file (eventfd (0, EFD_NONBLOCK))
    {
        juce::LinuxEventLoop::registerFdCallback (file,
                                                  [this, then = std::move (then)] (int)
                                                  {
                                                      uint64_t count = 0;
                                                      isCalled |= read (file, &count, sizeof (count)) > 0;

                                                      if (then)
                                                          then();
                                                  });
    }

    ~WatchedFile()
    {
        juce::LinuxEventLoop::unregisterFdCallback (file);
        close (file);
    }

    void ring() const
    {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = write (file, &one, sizeof (one));
    }

    const int file;
    bool isCalled = false;
};

// A dialog opened by a callback of the loop, while the loop has more callbacks to call after it. While the dialog is
// up, more files have something to say at once than the loop had callbacks to call: a loop that shares its list with
// the outer one grows it elsewhere and leaves the outer one to read what it had, freed and taken for other things.
TEST (EventLoop, ADialogRunFromACallbackLeavesTheOuterLoopWhole)
{
    juce::Component dialog;
    int answer = 0;
    std::vector<std::unique_ptr<WatchedFile>> others;

    WatchedFile first (
        [&]
        {
            for (auto& other : others)
                other->ring();

            answer = platform::runModalLoop (dialog);

            // What the program does next takes memory, as the panel does when it comes back after Audio Settings.
            std::vector<std::vector<char>> taken;

            for (size_t size = 16; size <= 256; size += 16)
                for (int i = 0; i < 8; ++i)
                    taken.emplace_back (size, '\0');
        });

    // Made after the first, the loop calls it after the first.
    WatchedFile second;

    for (int i = 0; i < 6; ++i)
        others.push_back (std::make_unique<WatchedFile> (
            [&, isLast = i == 5]
            {
                if (isLast)
                    dialog.exitModalState (7);
            }));

    first.ring();
    second.ring();
    ASSERT_TRUE (waitUntil ([&] { return answer != 0; }));
    pumpMessages (100);

    EXPECT_EQ (answer, 7);
    EXPECT_TRUE (second.isCalled);

    for (const auto& other : others)
        EXPECT_TRUE (other->isCalled);
}

// After a dialog's loop has run inside one callback, the outer loop goes on to call those that it found ready before,
// which may have nothing left to read: each of the program's own, and JUCE's, must then return at once.
TEST (EventLoop, EveryCallbackReturnsAtOnceWithNothingToRead)
{
    platform::handleEveryQueuedEvent();
    const platform::SidewaysWheel wheel;
    int numRequests = 0;
    platform::onTerminationRequest ([&] { ++numRequests; }, 60000, "ended");

    // A browser that is still starting.
    const TempFolder folder;
    const auto path = platform::getEnvironmentVariable ("PATH");
    folder.write ("bin/xdg-open", "#!/bin/sh\nPATH='" + path + "' exec sleep 60").setExecutePermission (true);
    platform::setEnvironmentVariable ("PATH", folder["bin"].getFullPathName());
    platform::openInWebBrowser (folder.write ("page.html", {}), [] (const juce::String&) {});
    platform::setEnvironmentVariable ("PATH", path);

    const auto files = juce::LinuxEventLoopInternal::getRegisteredFds();
    ASSERT_GE (files.size(), 6u)
        << "the display, JUCE's queue, the queued events, the wheel, the request and the child";

    for (const auto file : files)
    {
        SCOPED_TRACE (file);
        std::promise<void> returned;
        std::thread watch (
            [result = returned.get_future()]
            {
                if (result.wait_for (std::chrono::seconds (10)) == std::future_status::timeout)
                {
                    std::cerr << "A callback waits for something to read" << std::endl;
                    std::abort();
                }
            });

        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (file);
        returned.set_value();
        watch.join();
    }

    EXPECT_EQ (numRequests, 0);
}

} // namespace
} // namespace orvanta::test
