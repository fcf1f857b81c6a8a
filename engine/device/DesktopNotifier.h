// Shows notifications on the desktop through the freedesktop notification service (libnotify), on a
// thread of its own: talking to the service is D-Bus traffic that must not hold up a frame. Where
// there is no service to talk to (a headless run, no session bus, no notification daemon), each
// notification is logged instead; nothing here ever fails the game. When the service supports
// actions, a notification clicked on the desktop is reported back, to be taken on the frame thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace engine {

class DesktopNotifier {
public:
    struct Options {
        std::string appName = "brickfall";
        bool desktop = true;       // false: log only
        bool reportClicks = true;  // ask the service to report a click (a running game)
    };

    explicit DesktopNotifier(Options options);
    // Waits until the notifications handed over have been shown.
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Returns at once; the notification is shown on the notifier's thread.
    void Show(const LocalNotification& notification);
    // Blocks until everything handed over has been shown (or logged).
    void WaitUntilShown();
    // Moves the notifications clicked since the last call into out (frame thread). Cheap when none was.
    void TakeClicked(std::vector<LocalNotification>& out);

    // Whether a notification service could be reached from this process: a session bus is known.
    static bool SessionBusKnown();

private:
    struct Desktop;
    std::unique_ptr<Desktop> mDesktop;  // null: log only
};

}  // namespace engine
