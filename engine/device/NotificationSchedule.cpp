/*
 * Turns a schedule of notifications into JSON text and back, and works out which entries are due.
 * Load reads the folder's file and gives its text to Parse, which builds each entry with ReadEntry
 * and collects them through Put, so entries from a file follow the same rules on ids and room as
 * those put in directly. Write produces the text that Parse reads. When Load returns something not
 * readable, SetAside has to succeed before a new schedule is written under that name. No state is
 * kept here: the caller owns the schedule, and Put and TakeDue change it in place.
 */
#include "engine/device/NotificationSchedule.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/MoveAside.h"

namespace engine::NotificationSchedule {
namespace {

using nlohmann::json;

// The limit counts bytes of the decoded string, not characters: 1024 plain letters fit, 1024
// two-byte letters do not. An empty text passes.
bool FitsText(const json& value) {
    return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxTextBytes;
}

// One entry, or why it is not one.
std::optional<LocalNotification> ReadEntry(const json& item, std::string& why) {
    if (!item.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    LocalNotification n;
    const auto id = item.find("id");
    if (id == item.end() || !id->is_number_integer() || *id < std::numeric_limits<int>::min() ||
        *id > std::numeric_limits<int>::max()) {
        why = "no whole-number \"id\"";
        return std::nullopt;
    }
    n.id = id->get<int>();
    for (auto [name, target] : {std::pair{"title", &n.title}, std::pair{"text", &n.text}}) {
        const auto it = item.find(name);
        if (it == item.end() || !FitsText(*it)) {
            why = std::string("\"") + name + "\" is missing, not a text or too long";
            return std::nullopt;
        }
        *target = it->get<std::string>();
    }
    const auto fire = item.find("fire_time");
    std::optional<std::int64_t> when;
    if (fire != item.end() && fire->is_string()) when = ParseUtc(fire->get_ref<const std::string&>());
    // A missing member, one that is not a text and a date ParseUtc refuses all leave when empty,
    // so one message covers the three.
    if (!when) {
        why = "no \"fire_time\" of the form YYYY-MM-DDTHH:MM:SSZ";
        return std::nullopt;
    }
    n.fireTime = *when;
    if (const auto it = item.find("repeat_interval"); it != item.end()) {
        if (!it->is_number_integer() || *it < 0 || *it > kMaxRepeatInterval) {
            why = "\"repeat_interval\" is not a whole number of seconds up to a year";
            return std::nullopt;
        }
        // 59 s becomes 0 and 60 s stays 60. A short interval keeps the entry, while one outside
        // the range tested above drops it.
        n.repeatInterval = it->get<std::int64_t>() >= kMinRepeatInterval ? it->get<std::int64_t>() : 0;
    }
    // From here on nothing rejects the entry: a badge of 10000, or one written as a text, just
    // leaves the field at its default.
    if (const auto it = item.find("badge"); it != item.end() && it->is_number_integer() && *it >= 0 && *it <= 9999) {
        n.badge = it->get<int>();
    }
    if (const auto it = item.find("user_data"); it != item.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            // Only pairs that were taken count towards the limit, so an overlong or non-text value
            // is dropped without using up a place.
            if (n.userData.size() >= kMaxUserData) break;
            if (key.size() <= kMaxTextBytes && FitsText(value)) n.userData[key] = value.get<std::string>();
        }
    }
    return n;
}

}  // namespace

std::string FormatUtc(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // gmtime_r fails when the year does not fit its int field; the start of 1970 then stands in,
    // so the result always has a readable form.
    if (!gmtime_r(&t, &tm)) return "1970-01-01T00:00:00Z";
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::optional<std::int64_t> ParseUtc(std::string_view text) {
    if (text.size() != 20) return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char zone = 0;
    const std::string copy(text);
    // sscanf is laxer than the format: it skips blanks before a number and accepts a sign, so "+1"
    // could pass for a month. The comparison with FormatUtc's text below refuses such spellings.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &zone) !=
            7 ||
        zone != 'Z' || year < 1970 || year > 9999) {
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC whatever the local time zone, and carries over fields out of
    // range: 2027-02-30 turns into March 2nd.
    const std::int64_t seconds = timegm(&tm);
    // An impossible date (February 30th, hour 25) comes back as another text.
    if (FormatUtc(seconds) != copy) return std::nullopt;
    return seconds;
}

Parsed Parse(std::string_view text) {
    Parsed parsed;
    if (!JsonDepth::Within(text)) {
        parsed.problem = JsonDepth::TooDeep();
        return parsed;
    }
    // Parsing without exceptions gives a discarded value on bad JSON. That is not an object
    // either, so the next test catches both cases.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        parsed.problem = "not a JSON object";
        return parsed;
    }
    const auto list = root.find("notifications");
    if (list == root.end() || !list->is_array()) {
        parsed.problem = "no \"notifications\" list";
        return parsed;
    }
    parsed.readable = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string why;
        // The limit counts entries kept, not list items: skipped items and repeated ids take no
        // room. Testing it before Put also means that Put never has to refuse an entry for lack of
        // room here.
        if (parsed.entries.size() >= kMaxEntries) {
            parsed.skipped.push_back("entries after the first " + std::to_string(kMaxEntries));
            break;
        }
        if (auto entry = ReadEntry((*list)[i], why)) {
            // When an id appears twice in the list, the later item wins but takes the earlier
            // one's place.
            Put(parsed.entries, std::move(*entry));
        } else {
            parsed.skipped.push_back("entry " + std::to_string(i) + ": " + why);
        }
    }
    return parsed;
}

std::string Write(const std::vector<LocalNotification>& entries) {
    json list = json::array();
    for (const LocalNotification& n : entries) {
        json item = json::object();
        item["id"] = n.id;
        item["title"] = n.title;
        item["text"] = n.text;
        item["fire_time"] = FormatUtc(n.fireTime);
        item["repeat_interval"] = n.repeatInterval;
        item["badge"] = n.badge;
        item["user_data"] = n.userData;
        list.push_back(std::move(item));
    }
    json root = json::object();
    root["notifications"] = std::move(list);
    // Bytes that are not UTF-8 are written as U+FFFD rather than refused.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

Parsed Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    const DataFile::Text file = DataFile::Read(path, kMaxFileBytes);
    // A missing file is readable, so the caller may write a new one; a failed read is not, so that
    // it is not mistaken for an empty schedule.
    if (file.status == DataFile::Text::Status::Missing) {
        Parsed empty;
        empty.readable = true;
        return empty;
    }
    if (!file.Ok()) {
        Parsed parsed;
        parsed.problem = file.problem;
        return parsed;
    }
    return Parse(file.text);
}

bool SetAside(const std::filesystem::path& folder, const std::string& problem, const std::string& who) {
    const std::filesystem::path path = folder / kFileName;
    std::string error;
    if (const auto aside = MoveAside(path, "unusable", &error)) {
        Debug::LogWarning(who + ": " + path.string() + " is unusable (" + problem + "); kept as " + aside->string() +
                          ", the schedule starts empty");
        return true;
    }
    Debug::LogError(who + ": " + path.string() + " is unusable (" + problem + ") and cannot be moved aside (" + error +
                    "); it is left as it is and the schedule is not written");
    return false;
}

// Appends to due without clearing it, so a caller that reuses the vector must empty it first. The
// count covers this call alone.
std::size_t TakeDue(std::vector<LocalNotification>& schedule, std::int64_t now, std::vector<LocalNotification>& due) {
    std::size_t count = 0;
    for (auto it = schedule.begin(); it != schedule.end();) {
        if (it->fireTime > now) {
            ++it;
            continue;
        }
        // The copy is taken before the fire time moves on, so due holds the time at which the
        // notification was to fire.
        due.push_back(*it);
        ++count;
        if (it->Repeats()) {
            // Missed repeats while nobody delivered are not made up: it fires once and goes on.
            const std::int64_t missed = (now - it->fireTime) / it->repeatInterval;
            // With a fire time of 100, an interval of 60 and now at 250, missed is 2 and the entry
            // moves by 180 to 280. The added 1 puts the new time after now even when the entry is
            // due exactly now, and whole intervals keep the original rhythm.
            it->fireTime += (missed + 1) * it->repeatInterval;
            ++it;
        } else {
            it = schedule.erase(it);
        }
    }
    return count;
}

void Put(std::vector<LocalNotification>& schedule, LocalNotification entry) {
    // Outside these bounds the file could not be read back: one second past the last time gives
    // the year 10000, a text of 21 characters that ParseUtc refuses. A refused entry leaves an
    // earlier one with the same id as it was.
    if (entry.fireTime < 0 || entry.fireTime > kLastFireTime || entry.repeatInterval < 0 ||
        entry.repeatInterval > kMaxRepeatInterval) {
        Debug::LogWarning("local notifications: notification " + std::to_string(entry.id) +
                          " cannot be scheduled for " + std::to_string(entry.fireTime) + " every " +
                          std::to_string(entry.repeatInterval) + " s; not scheduled");
        return;
    }
    auto same = std::find_if(schedule.begin(), schedule.end(), [&](const auto& n) { return n.id == entry.id; });
    // Replacing comes before the test for room, so a full schedule still accepts a change to an id
    // it holds.
    if (same != schedule.end()) {
        *same = std::move(entry);
    } else if (schedule.size() < kMaxEntries) {
        schedule.push_back(std::move(entry));
    } else {
        Debug::LogWarning("local notifications: the schedule holds " + std::to_string(kMaxEntries) +
                          " already; notification " + std::to_string(entry.id) + " not scheduled");
    }
}

}  // namespace engine::NotificationSchedule
