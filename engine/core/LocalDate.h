// A day of the Gregorian calendar and the one place the game asks for today's date. Today comes from
// the system clock in local time, unless a run fixed it (the command line's --today, or a test), so
// every part of the game that looks at the date sees the same day.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    bool operator==(const LocalDate&) const = default;
    auto operator<=>(const LocalDate&) const = default;

    static bool IsLeapYear(int year);
    // 28 to 31; 0 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);
    // Whole days since 1970-01-01 (negative before it).
    static long long DaysSinceEpoch(int year, int month, int day);
    long long DaysSinceEpoch() const { return DaysSinceEpoch(year, month, day); }
    // Sunday = 0 to Saturday = 6.
    static int Weekday(int year, int month, int day);
    bool IsValid() const;

    // "YYYY-MM-DD" (years 1970 to 9999); none for anything else or a day the month does not have.
    static std::optional<LocalDate> Parse(const std::string& text);

    // Today: the fixed day when one is set, else the system clock's local date.
    static LocalDate Today();
    // Fixes today for the rest of the run; none goes back to the clock.
    static void SetToday(std::optional<LocalDate> date);
};

}  // namespace engine
