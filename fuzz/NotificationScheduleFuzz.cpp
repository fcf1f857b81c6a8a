// Fuzzes the notification schedule file. Beyond "no crash, no sanitizer report, no hang": a file is
// read or refused with a reason; what is read lies within the limits, has each id once, and written
// back is read again as the very same schedule with nothing skipped; what falls due leaves it.
#include <cstdint>
#include <set>
#include <string_view>

#include "engine/device/NotificationSchedule.h"
#include "fuzz/FuzzPromise.h"

namespace schedule = engine::NotificationSchedule;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    schedule::Parsed parsed = schedule::Parse(text);
    if (!parsed.readable) {
        CheckPromise(!parsed.problem.empty() && parsed.entries.empty(), "a refused file says why and holds nothing");
        return 0;
    }
    CheckPromise(parsed.entries.size() <= schedule::kMaxEntries, "no more entries than the limit");
    std::set<int> ids;
    for (const auto& n : parsed.entries) {
        CheckPromise(ids.insert(n.id).second, "each id once");
        CheckPromise(n.title.size() <= schedule::kMaxTextBytes && n.text.size() <= schedule::kMaxTextBytes,
                     "texts within the limit");
        CheckPromise(n.userData.size() <= schedule::kMaxUserData, "user data within the limit");
        CheckPromise(n.fireTime >= 0 && n.fireTime <= schedule::kLastFireTime, "a time the file can hold");
        CheckPromise(n.repeatInterval == 0 || (n.repeatInterval >= schedule::kMinRepeatInterval &&
                                               n.repeatInterval <= schedule::kMaxRepeatInterval),
                     "a repeat within the limits");
    }
    const schedule::Parsed again = schedule::Parse(schedule::Write(parsed.entries));
    CheckPromise(again.readable && again.skipped.empty() && again.entries == parsed.entries,
                 "the schedule written back is read as itself");
    std::vector<engine::LocalNotification> due;
    const std::size_t before = parsed.entries.size();
    const std::size_t taken = schedule::TakeDue(parsed.entries, schedule::kLastFireTime, due);
    CheckPromise(taken == due.size() && parsed.entries.size() <= before, "what is due leaves or moves on");
    return 0;
}
