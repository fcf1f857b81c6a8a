// The device's local-notification service: the game schedules notifications after a number of
// seconds or repeating from a date, each under an id (the same id replaces the earlier one), and
// sets the app's badge. The schedule lives in "notifications.json" in the data folder (see
// NotificationSchedule.h), written by a writer thread, so that `brickfall --deliver-notifications`
// can deliver it while the game is closed. While the game runs, the service delivers what falls
// due itself: it shows it on the desktop (DesktopNotifier), tells the "received" listeners, and
// drops a one-time notification or moves a repeating one to its next time. A notification clicked on
// the desktop is told to the "clicked" listeners at the start of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/OwnerRef.h"
#include "engine/device/DesktopNotifier.h"
#include "engine/device/LocalNotification.h"
#include "engine/store/StoreWriter.h"

namespace engine {

class Scene;

class LocalNotifications : public EngineSystem {
public:
    using UserData = std::map<std::string, std::string>;
    using Clock = std::function<std::int64_t()>;  // UTC seconds

    struct Options {
        std::filesystem::path folder;  // empty: the schedule is kept in memory only
        bool writeFile = true;         // false: the file is read but never written
        bool available = true;         // false: Initialize fails (a device without the service)
        bool desktop = true;           // false: due notifications are logged, not shown
        Clock clock;                   // empty: the system clock
    };

    explicit LocalNotifications(Scene& scene);
    ~LocalNotifications() override;
    static LocalNotifications& Of(Scene& scene);

    // Before Initialize (the program sets it up from its command line and device settings).
    void Configure(Options options);

    // Reads the schedule the last run left (once); what came due while the game was closed is settled
    // without being shown. A file it cannot use is set aside, never written over, and the schedule
    // starts empty. False when the device offers no service.
    bool Initialize();
    bool Initialized() const { return mInitialized; }
    void SetBadge(int badge) { mBadge = badge; }
    int Badge() const { return mBadge; }

    void ScheduleAfter(std::int64_t seconds, int id, const std::string& title, const std::string& text,
                       const UserData& userData, int badge);
    void ScheduleRepeating(std::int64_t firstFireTime, std::int64_t interval, int id, const std::string& title,
                           const std::string& text, const UserData& userData, int badge);

    std::int64_t Now() const;
    const std::vector<LocalNotification>& Scheduled() const { return mSchedule; }
    const LocalNotification* Find(int id) const;

    // listener(owner, notification) when a shown notification is clicked, while owner lives.
    template <class Owner>
    void OnClicked(Owner* owner, std::function<void(Owner&, const LocalNotification&)> listener) {
        OwnerRef<Owner> ref(owner);
        mClickedListeners.push_back([ref, listener = std::move(listener)](const LocalNotification& n) {
            if (Owner* alive = ref.Get()) listener(*alive, n);
        });
    }
    // listener(owner, notifications) when notifications fall due while the game runs.
    template <class Owner>
    void OnReceived(Owner* owner, std::function<void(Owner&, const std::vector<LocalNotification>&)> listener) {
        OwnerRef<Owner> ref(owner);
        mReceivedListeners.push_back([ref, listener = std::move(listener)](const std::vector<LocalNotification>& due) {
            if (Owner* alive = ref.Get()) listener(*alive, due);
        });
    }

    // A shown notification was clicked: tells the "clicked" listeners (the desktop's clicks come here
    // at the start of a frame).
    void Clicked(const LocalNotification& notification);
    // Delivers what is due now (also run at the start of every frame, at most once a second).
    void DeliverDue();
    // Blocks until the schedule written so far is on disk (tests, shutdown).
    void WaitForWrites();

    void BeginFrame() override;

private:
    void Put(LocalNotification notification);
    void Save();
    DesktopNotifier& Notifier();

    Options mOptions;
    bool mInitialized = false;
    int mBadge = 0;
    std::vector<LocalNotification> mSchedule;
    std::vector<LocalNotification> mDue;      // reused
    std::vector<LocalNotification> mClicked;  // reused
    std::int64_t mLastCheck = 0;
    std::vector<std::function<void(const LocalNotification&)>> mClickedListeners;
    std::vector<std::function<void(const std::vector<LocalNotification>&)>> mReceivedListeners;
    std::unique_ptr<DesktopNotifier> mNotifier;
    std::unique_ptr<StoreWriter> mWriter;
};

}  // namespace engine
