#include "app/NotificationDelivery.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TerminalText.h"
#include "engine/device/DesktopNotifier.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FolderLock.h"

namespace brickfall {

namespace {

// Takes the due reminders out of the folder's schedule and writes what is left, under the folder's
// lock; the lock is let go before anything is shown, so that a game started meanwhile is not refused.
// Returns the exit code, and the reminders to show.
int TakeDue(const std::filesystem::path& folder, std::vector<engine::LocalNotification>& due) {
    using namespace engine;
    const FolderLock lock(folder);
    if (lock.state() == FolderLock::State::InUse) {
        Debug::Log("notifications: the game is running on " + folder.string() + " (" + lock.Holder() +
                   ") and delivers them itself");
        return 0;
    }
    if (!lock.Held()) {
        std::fprintf(stderr, "brickfall: cannot deliver notifications: %s\n", lock.Problem().c_str());
        return 1;
    }
    AtomicFile::RemoveStaleTemps(folder, NotificationSchedule::kFileName);
    NotificationSchedule::Parsed schedule = NotificationSchedule::Load(folder);
    const std::string path = (folder / NotificationSchedule::kFileName).string();
    for (const std::string& why : schedule.skipped) Debug::LogWarning("notifications: " + path + ": skipped " + why);
    if (!schedule.readable) {
        // Kept for the game to start again from: nothing in it can be delivered.
        return NotificationSchedule::SetAside(folder, schedule.problem, "notifications") ? 0 : 1;
    }
    bool changed = !schedule.skipped.empty();
    if (NotificationSchedule::TakeDue(schedule.entries, static_cast<std::int64_t>(std::time(nullptr)), due) > 0) {
        changed = true;
    }
    if (!changed) return 0;
    const AtomicFile::Result written =
        AtomicFile::Replace(folder, NotificationSchedule::kFileName, NotificationSchedule::Write(schedule.entries));
    if (!written.ok) {
        // Shown now, they would be shown again at every later run: better late than a flood.
        std::fprintf(stderr, "brickfall: cannot write %s (%s: %s); nothing delivered\n", path.c_str(),
                     written.step.c_str(), std::strerror(written.error));
        due.clear();
        return 1;
    }
    return 0;
}

}  // namespace

int DeliverNotifications(const CommandLine& cl) {
    using namespace engine;
    Debug::SetStderrLevel(cl.verbose ? LogLevel::Info : LogLevel::Warning);
    const std::filesystem::path folder = cl.dataDir.empty() ? Application::DefaultDataPath() : cl.dataDir;
    std::error_code ec;
    // No folder: the game never ran here, so nothing is scheduled.
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    std::vector<LocalNotification> due;
    const int exitCode = TakeDue(folder, due);
    if (due.empty()) return exitCode;
    DesktopNotifier::Options options;
    options.appName = Application::productName;
    options.desktop = !cl.headless;
    options.reportClicks = false;  // nobody is left to hear a click
    DesktopNotifier notifier(std::move(options));
    for (const LocalNotification& n : due) notifier.Show(n);
    notifier.WaitUntilShown();
    for (const LocalNotification& n : due)
        std::printf("brickfall: notification %d delivered: %s\n", n.id, engine::TerminalText::Safe(n.text).c_str());
    return exitCode;
}

}  // namespace brickfall
