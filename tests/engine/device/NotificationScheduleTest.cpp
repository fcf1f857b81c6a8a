// The schedule file's text: times in UTC, entries that survive a round trip, entries that are wrong
// skipped one by one, and what falls due.
#include "engine/device/NotificationSchedule.h"

#include <gtest/gtest.h>

namespace {

namespace schedule = engine::NotificationSchedule;
using engine::LocalNotification;

TEST(NotificationSchedule, UtcTimesReadOnlyInTheirOneForm) {
    EXPECT_EQ(schedule::FormatUtc(0), "1970-01-01T00:00:00Z");
    // The 30 years from 1970 to 2000 have 10,957 days, seven of them leap days. Adding 59 for
    // January and 28 days of February gives 11,016 days, and times 86,400 that is 951,782,400.
    EXPECT_EQ(schedule::FormatUtc(951782400), "2000-02-29T00:00:00Z");
    // The one form needs the "T", the closing "Z" and an hour below 24. An offset is refused
    // instead of converted, and so is a time before 1970, which would be negative.
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"2000-02-29T00:00:00Z", 951782400},    {"2026-12-24T18:30:05Z", 1798137005},
        {"2001-02-29T00:00:00Z", std::nullopt},  // not a leap year
        {"2026-12-24T24:00:00Z", std::nullopt}, {"2026-12-24 18:30:05Z", std::nullopt},
        {"2026-12-24T18:30:05", std::nullopt},  {"2026-12-24T18:30:05+01", std::nullopt},
        {"1969-12-31T23:59:59Z", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(schedule::ParseUtc(c.text), c.seconds);
    }
}

TEST(NotificationSchedule, EntriesRoundTripAndTheSameIdReplacesTheEarlierOne) {
    std::vector<LocalNotification> entries;
    schedule::Put(entries, {24, "Brickfall", "Come back", 1798137005, 0, 1, {{"image_url", "https://x/p.png"}}});
    schedule::Put(entries, {1, "Brickfall", "Daily", 1798137000, 86400, 1, {}});
    // Replaces the entry with id 24 where it stands, so it stays first. The whole entry is
    // exchanged, and the old image_url does not live on in the new one.
    schedule::Put(entries, {24, "Brickfall", "Newer", 1798200000, 0, 1, {}});
    // What the file cannot hold is refused: a time after 9999, a repeat beyond a year.
    schedule::Put(entries, {3, "Brickfall", "too late", schedule::kLastFireTime + 1, 0, 1, {}});
    // 400 days are 34,560,000 seconds, more than the 31,536,000 of a 365-day year.
    schedule::Put(entries, {4, "Brickfall", "too rare", 1798137000, 400 * 86400, 1, {}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Newer");
    EXPECT_TRUE(entries[0].userData.empty());

    const schedule::Parsed back = schedule::Parse(schedule::Write(entries));
    ASSERT_TRUE(back.readable) << back.problem;
    EXPECT_TRUE(back.skipped.empty());
    // Order counts in this comparison, so writing and parsing must keep the entries in sequence
    // too.
    EXPECT_EQ(back.entries, entries);
}

TEST(NotificationSchedule, AnUnreadableFileIsNotReadAndWrongEntriesAreSkippedOneByOne) {
    // None of these has an object with a "notifications" array at the top, so there is no list to
    // go through. The whole text is then refused with a problem, which differs from skipping
    // single entries below.
    for (const char* text : {"", "{", "[]", "{\"notifications\": 3}", "{\"other\": []}"}) {
        SCOPED_TRACE(text);
        const schedule::Parsed parsed = schedule::Parse(text);
        EXPECT_FALSE(parsed.readable);
        EXPECT_FALSE(parsed.problem.empty());
        EXPECT_TRUE(parsed.entries.empty());
    }
    // Only the first entry is good. The others fail in turn on a text as id, a number as text, an
    // unreadable time, a negative repeat, an id too large for 32 bits, a repeat that is too long,
    // and a value that is no object.
    const schedule::Parsed parsed = schedule::Parse(R"({"notifications": [
        {"id": 5, "title": "T", "text": "kept", "fire_time": "2027-01-01T10:00:00Z", "repeat_interval": 30,
         "user_data": {"open_url": "https://x", "n": 3}},
        {"id": "6", "title": "T", "text": "t", "fire_time": "2027-01-01T10:00:00Z"},
        {"id": 7, "title": "T", "text": 7, "fire_time": "2027-01-01T10:00:00Z"},
        {"id": 8, "title": "T", "text": "t", "fire_time": "tomorrow"},
        {"id": 9, "title": "T", "text": "t", "fire_time": "2027-01-01T10:00:00Z", "repeat_interval": -5},
        {"id": 99999999999, "title": "T", "text": "t", "fire_time": "2027-01-01T10:00:00Z"},
        {"id": 10, "title": "T", "text": "t", "fire_time": "2027-01-01T10:00:00Z", "repeat_interval": 40000000},
        "not an entry"]})");
    ASSERT_TRUE(parsed.readable);
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].id, 5);
    // The repeat of 30 seconds is set to 0 and the entry is kept, whereas the negative repeat of
    // entry 9 costs it the whole entry.
    EXPECT_EQ(parsed.entries[0].repeatInterval, 0) << "a repeat under a minute fires once";
    // The number under "n" is left out by itself, without losing the entry or its other user data.
    EXPECT_EQ(parsed.entries[0].userData, (std::map<std::string, std::string>{{"open_url", "https://x"}}));
    EXPECT_EQ(parsed.skipped.size(), 7u);
}

TEST(NotificationSchedule, ADueOneTimeEntryLeavesAndARepeatingOneMovesPastNow) {
    const std::int64_t now = 1'000'000;
    std::vector<LocalNotification> entries = {
        {24, "B", "once, due", now - 10, 0, 1, {}},
        {72, "B", "once, later", now + 10, 0, 1, {}},
        {1, "B", "daily, missed three days", now - 3 * 86400 - 5, 86400, 1, {}},
        {2, "B", "due this very second", now, 0, 1, {}},
    };
    std::vector<LocalNotification> due;
    // Entries 24, 1 and 2 are due, as a time equal to now counts. They come out in list order, not
    // by time, although the daily one is the oldest.
    EXPECT_EQ(schedule::TakeDue(entries, now, due), 3u);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].id, 24);
    EXPECT_EQ(due[1].id, 1);
    EXPECT_EQ(due[2].id, 2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 72);
    EXPECT_EQ(entries[1].id, 1);
    // The daily entry stood at now - 3 * 86400 - 5. Three intervals bring it to now - 5, still
    // past, so a fourth is needed and gives now + 86395. The missed days are reported as one
    // notification.
    EXPECT_EQ(entries[1].fireTime, now + 86400 - 5) << "the next day's time, once";
    due.clear();
    // A second call at the same time finds nothing: the one-time entries have left and the daily
    // one lies ahead.
    EXPECT_EQ(schedule::TakeDue(entries, now, due), 0u);
}

}  // namespace
