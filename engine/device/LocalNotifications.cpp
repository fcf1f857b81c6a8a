/*
 * Keeps the scheduled notifications in memory, mirrors them to a file and delivers them from the
 * frame loop. Initialize loads the schedule and settles what was missed; only after it does
 * BeginFrame look for due entries, show them through the desktop notifier and tell the listeners.
 * Changes are saved as snapshots handed to a StoreWriter. Clicks come back from the notifier and
 * are passed on at the start of a frame.
 */
#include "engine/device/LocalNotifications.h"

#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/store/AtomicFile.h"

namespace engine {

LocalNotifications::LocalNotifications(Scene&) {}
LocalNotifications::~LocalNotifications() = default;

// Creates the service at the first request, so later callers with the same scene share one
// schedule.
LocalNotifications& LocalNotifications::Of(Scene& scene) {
    if (auto* service = scene.GetSystem<LocalNotifications>()) return *service;
    return *scene.AddSystem<LocalNotifications>(scene);
}

// Belongs before Initialize, which reads the folder once. The writer and the notifier also take
// their options only when they are first built.
void LocalNotifications::Configure(Options options) { mOptions = std::move(options); }

std::int64_t LocalNotifications::Now() const {
    return mOptions.clock ? mOptions.clock() : static_cast<std::int64_t>(std::time(nullptr));
}

bool LocalNotifications::Initialize() {
    // mInitialized stays false here, so BeginFrame delivers nothing on a device without
    // notifications.
    if (!mOptions.available) return false;
    if (mInitialized) return true;
    mInitialized = true;
    // Without a folder the schedule lives in memory only, and Save does nothing.
    if (mOptions.folder.empty()) return true;
    // Writing, this run owns the folder: a temp file left beside the schedule is a dead run's.
    if (mOptions.writeFile) AtomicFile::RemoveStaleTemps(mOptions.folder, NotificationSchedule::kFileName);
    NotificationSchedule::Parsed parsed = NotificationSchedule::Load(mOptions.folder);
    const std::string path = (mOptions.folder / NotificationSchedule::kFileName).string();
    for (const std::string& why : parsed.skipped)
        Debug::LogWarning("local notifications: " + path + ": skipped " + why);
    if (!parsed.readable) {
        // Kept, never written over: the reminders this run schedules start a good file again.
        if (!mOptions.writeFile) {
            Debug::LogWarning("local notifications: " + path + " is unusable (" + parsed.problem + "); not read");
        } else if (!NotificationSchedule::SetAside(mOptions.folder, parsed.problem, "local notifications")) {
            // The bad file could not be moved away, so saving is turned off for this run;
            // otherwise the next Save would overwrite it.
            mOptions.writeFile = false;
        }
        return true;
    }
    // Replaces whatever was in mSchedule, so scheduling has to come after Initialize.
    mSchedule = std::move(parsed.entries);
    // What came due while the game was closed and no one delivered it would only greet a player who
    // is already back: it is settled without being shown (a daily one moves on to its next time).
    std::vector<LocalNotification> missed;
    if (NotificationSchedule::TakeDue(mSchedule, Now(), missed) > 0) {
        Debug::Log("local notifications: " + std::to_string(missed.size()) +
                   " came due while the game was closed; not shown now that it runs");
        Save();
    } else if (!parsed.skipped.empty()) {
        // Rewrites the file without the skipped entries, so they are not reported again at the
        // next start.
        Save();
    }
    return true;
}

// The pointer leads into mSchedule and may dangle after the next change to the schedule, such as a
// Put or a delivery.
const LocalNotification* LocalNotifications::Find(int id) const {
    for (const LocalNotification& n : mSchedule) {
        if (n.id == id) return &n;
    }
    return nullptr;
}

void LocalNotifications::ScheduleAfter(std::int64_t seconds, int id, const std::string& title, const std::string& text,
                                       const UserData& userData, int badge) {
    // The interval of 0 makes it fire once. At Now() 1000, a delay of 60 gives the fire time 1060.
    Put({id, title, text, Now() + seconds, 0, badge, userData});
}

void LocalNotifications::ScheduleRepeating(std::int64_t firstFireTime, std::int64_t interval, int id,
                                           const std::string& title, const std::string& text, const UserData& userData,
                                           int badge) {
    // The values follow the member order of LocalNotification. Fire time and interval have the
    // same type, so swapping them would still compile.
    Put({id, title, text, firstFireTime, interval, badge, userData});
}

void LocalNotifications::Put(LocalNotification notification) {
    NotificationSchedule::Put(mSchedule, std::move(notification));
    Save();
}

void LocalNotifications::Save() {
    if (!mOptions.writeFile || mOptions.folder.empty()) return;
    if (!mWriter) {
        mWriter = std::make_unique<StoreWriter>(mOptions.folder, NotificationSchedule::kFileName,
                                                NotificationSchedule::kMaxFileBytes, "local notifications");
    }
    // The closure holds its own copy of the entries, so later changes to mSchedule cannot reach a
    // write that is still pending.
    mWriter->Submit(StoreWriter::Snapshot([entries = mSchedule] { return NotificationSchedule::Write(entries); }));
}

void LocalNotifications::WaitForWrites() {
    if (mWriter) mWriter->WaitForAll();
}

// Built when the first notification is due, so a run that shows none starts no notifier thread.
DesktopNotifier& LocalNotifications::Notifier() {
    if (!mNotifier) {
        DesktopNotifier::Options options;
        options.appName = Application::productName;
        options.desktop = mOptions.desktop && !Application::headless;
        mNotifier = std::make_unique<DesktopNotifier>(std::move(options));
    }
    return *mNotifier;
}

void LocalNotifications::DeliverDue() {
    mDue.clear();
    if (NotificationSchedule::TakeDue(mSchedule, Now(), mDue) == 0) return;
    for (const LocalNotification& n : mDue) Notifier().Show(n);
    // Submitted before the listeners run, so the delivery is recorded whatever they do next.
    Save();
    // A listener may schedule again; it sees the notifications as they were delivered.
    const std::vector<LocalNotification> due = mDue;
    for (const auto& listener : mReceivedListeners) listener(due);
}

void LocalNotifications::Clicked(const LocalNotification& notification) {
    for (const auto& listener : mClickedListeners) listener(notification);
}

void LocalNotifications::BeginFrame() {
    // Without a notifier nothing has been shown, so there can be no click to collect.
    if (mNotifier) {
        mNotifier->TakeClicked(mClicked);
        if (!mClicked.empty()) {
            // Moved out before the listeners run, so the loop walks a list that they cannot change
            // through this service.
            const std::vector<LocalNotification> clicked = std::move(mClicked);
            mClicked.clear();
            for (const LocalNotification& n : clicked) Clicked(n);
        }
    }
    if (!mInitialized || mSchedule.empty()) return;
    const std::int64_t now = Now();
    // Fire times are whole seconds, so one check per second is enough: at 60 frames a second,
    // about 59 of them stop here. An entry added after this second's check waits for the next one.
    // Testing for a difference, not for a later time, keeps checks going when the clock is set
    // back.
    if (now == mLastCheck) return;
    mLastCheck = now;
    DeliverDue();
}

}  // namespace engine
