// Keeps the daily calendar ("DataCalendar"): which days of the last twelve months are complete. At
// its first use in a run it loads the record (or makes a new one), repairs a damaged one, rolls it
// forward to today's month and saves it; every completed day is written through at once.
//
// A sound calendar has 12 pages whose months follow one another round the year (December, then
// January), each with one state (0 or 1) per day of its month, and none in a year after the current
// one. Their years are not checked further: after an absence of more than a year the roll leaves
// pages of years ago before the months it moved to the current year, and a later roll may put months
// of this year after this year's December; every calendar the roll makes is sound.
//
// A stored calendar that is not sound (damaged, of the wrong length, or from the future, as after the
// clock was set back) is replaced by the calendar a player would have today: January to December of
// this year, or, when the stored one holds completed days of last year's months still to be shown,
// the twelve months ending with this one. Every completed day of the stored calendar that is on a
// page of the new one and not after today stays complete; the others are dropped (and logged).
#pragma once

#include <vector>

#include "common/Singleton.h"
#include "engine/core/LocalDate.h"
#include "game/data/DataCalendar.h"

class DataCalendarChallenge : public Singleton<DataCalendarChallenge> {
public:
    static constexpr const char* DataCalendarName = "DataCalendar";
    static constexpr int kPages = 12;

    DataCalendar dataCalendar;

    void Awake() override { Init(); }
    void Init();
    void Save();

    const std::vector<int>& GetYears() const { return dataCalendar.years; }
    const std::vector<int>& GetMonths() const { return dataCalendar.months; }
    // The page's day states; empty for a page outside 0 to 11.
    const std::vector<int>& GetDates(int page) const;
    bool GetDateComplete(int page, int day) const;
    // Marks the day complete and saves; a page or day outside the calendar is logged and ignored.
    void CompleteDate(int page, int day);
    // Whether today's challenge is still open, on the first page of today's month (its year is not
    // compared); false when no page shows today's month.
    bool GetTodayChallenge() const;

    // January to December of the year, every day open.
    static DataCalendar NewCalendar(int year);
    // Moves every month that has come round again to the end, with the current year and open days.
    static void CheckUpdateMonths(DataCalendar& calendar, engine::LocalDate today);
    // Whether the calendar has the shape described above for today.
    static bool IsSound(const DataCalendar& calendar, engine::LocalDate today);
    // The calendar for today that keeps what can be kept of a stored one that is not sound.
    static DataCalendar Repair(const DataCalendar& stored, engine::LocalDate today);
};
