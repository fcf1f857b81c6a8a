/*
 * Builds, checks, rolls and stores a calendar of monthly pages held in three parallel vectors,
 * where one index means the same page in all three. Init loads the stored record or builds a new
 * one, repairs it when it is not sound, then rolls it to today and saves. The order matters: the
 * roll indexes years by the length of months, so it needs vectors that already match. After that,
 * the getters read the member calendar and CompleteDate changes one day and saves the whole
 * record. The static functions work only on the calendars passed to them.
 */
#include "game/data/DataCalendarChallenge.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameSaveData.h"

using engine::LocalDate;

namespace {

// One 0 per day of the month, so February 2024 gives 29 entries and February 2023 gives 28.
std::vector<int> OpenDays(int year, int month) {
    return std::vector<int>(static_cast<std::size_t>(LocalDate::DaysInMonth(year, month)), 0);
}

// The page of (year, month) in the calendar, or -1.
int PageOf(const DataCalendar& calendar, int year, int month) {
    for (std::size_t p = 0; p < calendar.months.size() && p < calendar.years.size(); ++p) {
        if (calendar.years[p] == year && calendar.months[p] == month) return static_cast<int>(p);
    }
    return -1;
}

// The twelve months that end with today's month, every day open.
DataCalendar LastTwelveMonths(LocalDate today) {
    DataCalendar calendar;
    int year = today.year - 1, month = today.month;
    for (int p = 0; p < DataCalendarChallenge::kPages; ++p) {
        if (++month > 12) {
            month = 1;
            ++year;
        }
        calendar.years.push_back(year);
        calendar.months.push_back(month);
        calendar.dateReward.push_back(OpenDays(year, month));
    }
    return calendar;
}

}  // namespace

void DataCalendarChallenge::Init() {
    const LocalDate today = LocalDate::Today();
    if (auto stored = GameSaveData::Instance()->Load<DataCalendar>(DataCalendarName)) {
        dataCalendar = *stored;
        if (!IsSound(dataCalendar, today)) {
            engine::Debug::LogWarning("DataCalendar: the stored calendar is not sound for " +
                                      std::to_string(today.year) + "-" + std::to_string(today.month) +
                                      "; it is rebuilt, keeping its completed days up to today");
            dataCalendar = Repair(dataCalendar, today);
        }
    } else {
        dataCalendar = NewCalendar(today.year);
    }
    // Changes nothing on a calendar just built or repaired, since its first page is either in this
    // year or a later month of last year. It matters for a sound stored calendar from an earlier
    // month.
    CheckUpdateMonths(dataCalendar, today);
    Save();
}

void DataCalendarChallenge::Save() { GameSaveData::Instance()->Save(DataCalendarName, dataCalendar); }

const std::vector<int>& DataCalendarChallenge::GetDates(int page) const {
    // A reference is returned, so the empty result has to be an object that outlives the call.
    static const std::vector<int> kNone;
    if (page < 0 || page >= static_cast<int>(dataCalendar.dateReward.size())) return kNone;
    return dataCalendar.dateReward[static_cast<std::size_t>(page)];
}

bool DataCalendarChallenge::GetDateComplete(int page, int day) const {
    // A page out of range gives an empty vector here, so the day test below rejects it as well.
    const std::vector<int>& dates = GetDates(page);
    return day >= 1 && day <= static_cast<int>(dates.size()) && dates[static_cast<std::size_t>(day - 1)] == 1;
}

void DataCalendarChallenge::CompleteDate(int page, int day) {
    if (page < 0 || page >= static_cast<int>(dataCalendar.dateReward.size()) || day < 1 ||
        day > static_cast<int>(dataCalendar.dateReward[static_cast<std::size_t>(page)].size())) {
        engine::Debug::LogWarning("DataCalendar: no day " + std::to_string(day) + " on page " + std::to_string(page));
        return;
    }
    dataCalendar.dateReward[static_cast<std::size_t>(page)][static_cast<std::size_t>(day - 1)] = 1;
    Save();
}

bool DataCalendarChallenge::GetTodayChallenge() const {
    const LocalDate today = LocalDate::Today();
    for (std::size_t p = 0; p < dataCalendar.months.size(); ++p) {
        if (dataCalendar.months[p] != today.month) continue;
        const std::vector<int>& dates = GetDates(static_cast<int>(p));
        // A day beyond the page (the 29th on a February page of a common year) has no challenge.
        return today.day <= static_cast<int>(dates.size()) && dates[static_cast<std::size_t>(today.day - 1)] == 0;
    }
    return false;
}

DataCalendar DataCalendarChallenge::NewCalendar(int year) {
    DataCalendar calendar;
    for (int month = 1; month <= kPages; ++month) {
        calendar.years.push_back(year);
        calendar.months.push_back(month);
        calendar.dateReward.push_back(OpenDays(year, month));
    }
    return calendar;
}

// Takes pages from the front while they are of an earlier year and their month has been reached
// this year, and stops at the first that is not. In April 2024, a calendar starting at April 2023
// loses that page and gains an open April 2024 at the end; May 2023 stops the loop. The page count
// stays the same.
void DataCalendarChallenge::CheckUpdateMonths(DataCalendar& calendar, LocalDate today) {
    std::vector<int> noted;
    for (std::size_t p = 0; p < calendar.months.size() && p < static_cast<std::size_t>(kPages); ++p) {
        if (!(calendar.years[p] < today.year && calendar.months[p] <= today.month)) break;
        noted.push_back(calendar.months[p]);
    }
    if (noted.empty()) return;
    // The same number of pages leaves the front of all three vectors, which keeps them parallel.
    const auto drop = static_cast<std::ptrdiff_t>(noted.size());
    calendar.years.erase(calendar.years.begin(), calendar.years.begin() + drop);
    calendar.months.erase(calendar.months.begin(), calendar.months.begin() + drop);
    calendar.dateReward.erase(calendar.dateReward.begin(), calendar.dateReward.begin() + drop);
    for (int month : noted) {
        calendar.years.push_back(today.year);
        calendar.months.push_back(month);
        calendar.dateReward.push_back(OpenDays(today.year, month));
    }
}

bool DataCalendarChallenge::IsSound(const DataCalendar& calendar, LocalDate today) {
    const auto pages = static_cast<std::size_t>(kPages);
    if (calendar.years.size() != pages || calendar.months.size() != pages || calendar.dateReward.size() != pages) {
        return false;
    }
    for (std::size_t p = 0; p < pages; ++p) {
        const int year = calendar.years[p], month = calendar.months[p];
        // The month range is checked before the month is passed to DaysInMonth below.
        if (year < 1970 || year > today.year || month < 1 || month > 12) return false;
        // The months follow one another round the year; the years need not, as the roll leaves pages
        // of years ago where it stopped and gives the months it moves the current year.
        if (p > 0 && month != calendar.months[p - 1] % 12 + 1) return false;
        const std::vector<int>& days = calendar.dateReward[p];
        if (static_cast<int>(days.size()) != LocalDate::DaysInMonth(year, month)) return false;
        if (std::any_of(days.begin(), days.end(), [](int state) { return state != 0 && state != 1; })) return false;
    }
    return true;
}

DataCalendar DataCalendarChallenge::Repair(const DataCalendar& stored, LocalDate today) {
    // The stored vectors may differ in length; only pages present in all three are read.
    const std::size_t pages = std::min({stored.years.size(), stored.months.size(), stored.dateReward.size()});
    // Completed days of last year's months that the rolled calendar still shows are worth keeping.
    bool lastYearDone = false;
    for (std::size_t p = 0; p < pages; ++p) {
        const std::vector<int>& days = stored.dateReward[p];
        // Last year's months up to today's month are left out, because the calendar ending with
        // this month has no page for them.
        if (stored.years[p] == today.year - 1 && stored.months[p] > today.month &&
            std::find(days.begin(), days.end(), 1) != days.end()) {
            lastYearDone = true;
        }
    }
    DataCalendar calendar = lastYearDone ? LastTwelveMonths(today) : NewCalendar(today.year);
    const long long todayNumber = today.DaysSinceEpoch();
    for (std::size_t p = 0; p < pages; ++p) {
        const int page = PageOf(calendar, stored.years[p], stored.months[p]);
        // A stored month without a page in the new calendar, such as a damaged month 13, is
        // skipped before any day number is computed from it.
        if (page < 0) continue;
        std::vector<int>& days = calendar.dateReward[static_cast<std::size_t>(page)];
        const std::vector<int>& was = stored.dateReward[p];
        // Bounded by both lengths, as a damaged page may have too few or too many days. Days are
        // only ever set to 1, so if two stored pages name the same month, their completed days are
        // merged.
        for (std::size_t d = 0; d < days.size() && d < was.size(); ++d) {
            const int day = static_cast<int>(d) + 1;
            if (was[d] == 1 && LocalDate::DaysSinceEpoch(stored.years[p], stored.months[p], day) <= todayNumber) {
                days[d] = 1;
            }
        }
    }
    return calendar;
}
