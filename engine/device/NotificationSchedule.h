// The notification schedule file, "notifications.json" in the data folder:
//   {"notifications": [{"id": 24, "title": "Brickfall", "text": "...", "fire_time": "2027-01-02T18:00:00Z",
//                       "repeat_interval": 0, "badge": 1, "user_data": {"image_url": "..."}}]}
// Fire times are UTC. Reading is strict about the whole (a file that is not such an object is not
// readable) and lenient about entries: one with a missing or wrong member is skipped and named in
// the problems, so a hand-edited file loses only what is wrong in it. Every limit is here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace engine::NotificationSchedule {

inline constexpr const char* kFileName = "notifications.json";
inline constexpr std::size_t kMaxFileBytes = 256 * 1024;
inline constexpr std::size_t kMaxEntries = 64;
inline constexpr std::size_t kMaxTextBytes = 1024;
inline constexpr std::size_t kMaxUserData = 8;
// A repeat shorter than a minute would be a flood: such an entry fires once.
inline constexpr std::int64_t kMinRepeatInterval = 60;
inline constexpr std::int64_t kMaxRepeatInterval = 366 * 86400;
// The last time the file's form can hold: 9999-12-31T23:59:59Z.
inline constexpr std::int64_t kLastFireTime = 253402300799;

struct Parsed {
    bool readable = false;
    std::string problem;               // why the file is not readable
    std::vector<std::string> skipped;  // why entries were skipped
    std::vector<LocalNotification> entries;
};

Parsed Parse(std::string_view text);
std::string Write(const std::vector<LocalNotification>& entries);

// The file of a folder: a missing file is an empty, readable schedule.
Parsed Load(const std::filesystem::path& folder);

// Keeps the folder's unusable file (one Load could not read: too big, not such an object, nested too
// deep): renamed to "notifications.json.unusable-YYYYMMDD-HHMMSS", so its reminders are not written
// over and the name is free for a good schedule. Logs one line, "<who>: <file> is unusable (<problem>);
// ...". False when it could not be renamed: the caller must not write the schedule then.
bool SetAside(const std::filesystem::path& folder, const std::string& problem, const std::string& who);

// "YYYY-MM-DDTHH:MM:SSZ" and back; nullopt for any other form or an impossible date.
std::string FormatUtc(std::int64_t seconds);
std::optional<std::int64_t> ParseUtc(std::string_view text);

// Moves what is due at now out of the schedule into due (in schedule order): a one-time entry
// leaves the schedule, a repeating one stays with its next fire time after now. Returns the count.
std::size_t TakeDue(std::vector<LocalNotification>& schedule, std::int64_t now, std::vector<LocalNotification>& due);

// Puts entry into the schedule, replacing the entry with the same id. An entry the file cannot hold
// (a time before 1970 or after 9999, a repeat beyond a year) is refused with a log line.
void Put(std::vector<LocalNotification>& schedule, LocalNotification entry);

}  // namespace engine::NotificationSchedule
