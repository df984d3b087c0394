// This file is built without the shared precompiled header, so that the switch comes before JUCE's header.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Platform/EventLoop.h"

#include "Platform/XlibEvents.h"

#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace orvanta::platform
{

void handleEveryQueuedEvent()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    static int woken = -1;

    if (display == nullptr || woken >= 0)
        return;

    woken = eventfd (0, EFD_NONBLOCK | EFD_CLOEXEC);

    if (woken < 0)
        return;

    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        signalEveryEventRead (display, woken);
    }

    // JUCE's handler reads every event that Xlib holds, and returns when there is none.
    juce::LinuxEventLoop::registerFdCallback (woken,
                                              [displaySocket = ConnectionNumber (display)] (int file)
                                              {
                                                  uint64_t count = 0;

                                                  while (read (file, &count, sizeof (count)) > 0)
                                                      ;

                                                  juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
                                                      displaySocket);
                                              });
}

void handleEventsUntil (const std::function<bool()>& isDone)
{
    // The list of files is read afresh each round, as a callback may add or take one.
    constexpr int patienceMs = 1000;
    std::vector<pollfd> files;

    while (! isDone() && ! juce::MessageManager::getInstance()->hasStopMessageBeenSent())
    {
        files.clear();

        for (const auto file : juce::LinuxEventLoopInternal::getRegisteredFds())
            files.push_back ({ file, POLLIN, 0 });

        if (poll (files.data(), (nfds_t) files.size(), patienceMs) <= 0)
            continue;

        for (const auto& file : files)
            if (file.revents != 0 && ! isDone())
                juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (file.fd);
    }
}

int runModalLoop (juce::Component& component)
{
    const juce::WeakReference<juce::Component> lastFocus (juce::Component::getCurrentlyFocusedComponent());
    int result = 0;
    bool isFinished = false;

    if (! component.isCurrentlyModal (false))
        component.enterModalState (true);

    juce::ModalComponentManager::getInstance()->attachCallback (&component, juce::ModalCallbackFunction::create (
                                                                                [&] (int returned)
                                                                                {
                                                                                    result = returned;
                                                                                    isFinished = true;
                                                                                }));
    handleEventsUntil ([&] { return isFinished; });

    if (lastFocus != nullptr && lastFocus->isShowing() && ! lastFocus->isCurrentlyBlockedByAnotherModalComponent())
        lastFocus->grabKeyboardFocus();

    return result;
}

} // namespace orvanta::platform
