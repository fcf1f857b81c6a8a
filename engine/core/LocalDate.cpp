/*
 * Turns calendar days into day counts and weekdays, parses and checks date text, and answers what
 * day it is. Weekday rests on DaysSinceEpoch, and Parse on IsValid, which takes month lengths from
 * DaysInMonth. Today looks at the shared gFixedToday first, so a day given to SetToday holds until
 * it is replaced.
 */
#include "engine/core/LocalDate.h"

#include <ctime>

#include "engine/core/ParseNumber.h"

namespace engine {
namespace {

std::optional<LocalDate> gFixedToday;

}  // namespace

bool LocalDate::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int LocalDate::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

long long LocalDate::DaysSinceEpoch(int year, int month, int day) {
    // Days from civil (the proleptic Gregorian calendar, years counted from March).
    const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    // March counts as month 0, which puts the leap day at the end of the year: 1 March gives 0 and
    // 1 January gives 306.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int LocalDate::Weekday(int year, int month, int day) {
    // 1970-01-01 was a Thursday (4).
    const long long days = DaysSinceEpoch(year, month, day);
    // The remainder is negative before 1970, hence the added 7: day -1 gives (-1 + 7 + 4) % 7 = 3,
    // a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

bool LocalDate::IsValid() const {
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::optional<LocalDate> LocalDate::Parse(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    LocalDate date;
    // ParseNumber accepts a minus sign, so a month of "-1" gets past this and is turned away by
    // IsValid.
    if (!ParseNumber(text.substr(0, 4), date.year) || !ParseNumber(text.substr(5, 2), date.month) ||
        !ParseNumber(text.substr(8, 2), date.day)) {
        return std::nullopt;
    }
    if (!date.IsValid()) return std::nullopt;
    return date;
}

LocalDate LocalDate::Today() {
    if (gFixedToday) return *gFixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void LocalDate::SetToday(std::optional<LocalDate> date) { gFixedToday = date; }

}  // namespace engine
