// The daily calendar record over fixed days: its first form, the pages rolling forward over a year
// end and after months away, every calendar the roll makes taken as sound on its next start (after
// any absence, years long included), the repair of stored calendars that are damaged or from the
// future (completed days kept where they still have a page and are not after today), and today's
// state.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataCalendarChallenge.h"
#include "support/TempStore.h"

using engine::LocalDate;
using engine::PlayerPrefs;

namespace {

struct CalendarRecordTest : ::testing::Test {
    TempStore store;
    std::unique_ptr<engine::Scene> scene;

    ~CalendarRecordTest() override { LocalDate::SetToday(std::nullopt); }

    // A run of the game on the given day over the store as it is on disk; the calendar as it stored it.
    DataCalendar StartOn(LocalDate today) {
        scene.reset();
        store.Reopen();
        LocalDate::SetToday(today);
        scene = std::make_unique<engine::Scene>();
        DataCalendarChallenge::Instance();
        DataCalendar stored;
        EXPECT_TRUE(engine::JsonRecord::FromText(PlayerPrefs::GetString("DataCalendar"), stored));
        return stored;
    }
    static void Store(const DataCalendar& calendar) {
        PlayerPrefs::SetString("DataCalendar", engine::JsonRecord::ToText(calendar));
        PlayerPrefs::Save();
    }
};

// The pages' years and months in order.
std::vector<std::pair<int, int>> Pages(const DataCalendar& c) {
    std::vector<std::pair<int, int>> pages;
    for (std::size_t p = 0; p < c.months.size(); ++p) pages.emplace_back(c.years[p], c.months[p]);
    return pages;
}
std::vector<std::pair<int, int>> TwelveFrom(int year, int month) {
    std::vector<std::pair<int, int>> pages;
    for (int p = 0; p < 12; ++p) {
        pages.emplace_back(year, month);
        if (++month > 12) month = 1, ++year;
    }
    return pages;
}
// The completed days as "year-month-day".
std::vector<std::string> Done(const DataCalendar& c) {
    std::vector<std::string> done;
    for (std::size_t p = 0; p < c.dateReward.size(); ++p) {
        for (std::size_t d = 0; d < c.dateReward[p].size(); ++d) {
            if (c.dateReward[p][d] == 1) {
                done.push_back(std::to_string(c.years[p]) + "-" + std::to_string(c.months[p]) + "-" +
                               std::to_string(d + 1));
            }
        }
    }
    return done;
}
void Complete(DataCalendar& c, int year, int month, int day) {
    for (std::size_t p = 0; p < c.months.size(); ++p) {
        if (c.years[p] == year && c.months[p] == month) c.dateReward[p][static_cast<std::size_t>(day - 1)] = 1;
    }
}
// The day `days` after the date.
LocalDate Plus(LocalDate date, int days) {
    for (int i = 0; i < days; ++i) {
        if (++date.day > LocalDate::DaysInMonth(date.year, date.month)) {
            date.day = 1;
            if (++date.month > 12) date.month = 1, ++date.year;
        }
    }
    return date;
}
std::string Text(LocalDate date) {
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}
void ExpectEveryPageHasItsDays(const DataCalendar& c) {
    for (std::size_t p = 0; p < c.dateReward.size(); ++p) {
        EXPECT_EQ(static_cast<int>(c.dateReward[p].size()), LocalDate::DaysInMonth(c.years[p], c.months[p]))
            << c.years[p] << "-" << c.months[p];
    }
}

TEST(LocalDateTest, WeekdaysMonthLengthsAndTheDateOption) {
    EXPECT_EQ(LocalDate::Weekday(2019, 3, 1), 5);  // a Friday: five blank cells before it
    EXPECT_EQ(LocalDate::Weekday(1970, 1, 1), 4);
    EXPECT_EQ(LocalDate::Weekday(2023, 1, 1), 0);
    EXPECT_EQ(LocalDate::DaysInMonth(2019, 2), 28);
    EXPECT_EQ(LocalDate::DaysInMonth(2020, 2), 29);
    EXPECT_EQ(LocalDate::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(LocalDate::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(LocalDate::DaysSinceEpoch(2020, 1, 1) - LocalDate::DaysSinceEpoch(2019, 12, 31), 1);
    EXPECT_EQ(LocalDate::Parse("2020-02-29"), (LocalDate{2020, 2, 29}));
    for (const char* bad : {"2019-02-29", "2019-13-01", "2019-3-15", "1969-12-31", "2019-03-15x", ""}) {
        EXPECT_FALSE(LocalDate::Parse(bad).has_value()) << bad;
    }
}

TEST_F(CalendarRecordTest, AFirstStartShowsTheYearWithAListOfOpenDaysPerMonth) {
    for (const LocalDate today : {LocalDate{2019, 3, 15}, LocalDate{2020, 2, 29}}) {
        PlayerPrefs::DeleteKey("DataCalendar");
        const DataCalendar c = StartOn(today);
        EXPECT_EQ(Pages(c), TwelveFrom(today.year, 1));
        ExpectEveryPageHasItsDays(c);
        EXPECT_EQ(c.dateReward[1].size(), today.year == 2020 ? 29u : 28u);
        EXPECT_TRUE(Done(c).empty());
    }
}

TEST_F(CalendarRecordTest, MonthsThatComeRoundAgainMoveToTheEndWithOpenDays) {
    DataCalendar first = StartOn({2019, 3, 15});
    Complete(first, 2019, 1, 5);
    Complete(first, 2019, 3, 15);
    Complete(first, 2019, 12, 30);
    Store(first);

    // The last day of the year rolls nothing; the first of the next rolls January.
    EXPECT_EQ(Pages(StartOn({2019, 12, 31})), TwelveFrom(2019, 1));
    DataCalendar c = StartOn({2020, 1, 1});
    EXPECT_EQ(Pages(c), TwelveFrom(2019, 2));
    EXPECT_EQ(Done(c), (std::vector<std::string>{"2019-3-15", "2019-12-30"}));

    c = StartOn({2020, 2, 10});
    EXPECT_EQ(Pages(c), TwelveFrom(2019, 3));
    EXPECT_EQ(c.dateReward[11].size(), 29u);  // February 2020 is a leap month
    EXPECT_EQ(Done(c), (std::vector<std::string>{"2019-3-15", "2019-12-30"}));

    // Five months away: March to July 2019 give way to March to July 2020.
    c = StartOn({2020, 7, 4});
    EXPECT_EQ(Pages(c), TwelveFrom(2019, 8));
    EXPECT_EQ(Done(c), (std::vector<std::string>{"2019-12-30"}));
    ExpectEveryPageHasItsDays(c);
}

// From many first years, starts after absences of a day to four years: the calendar each roll leaves
// is sound on its own day and on the day of the next start, where it is checked before it rolls.
TEST(CalendarRollTest, EveryCalendarTheRollMakesIsSoundOnItsDayAndOnTheNextStart) {
    std::mt19937 random(26);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const struct { int low, high; } absences[] = {{0, 3}, {20, 70}, {300, 420}, {500, 1500}};
    int gapped = 0;
    for (int run = 0; run < 300; ++run) {
        const int firstYear = pick(2015, 2022);
        LocalDate today = Plus({firstYear, 1, 1}, pick(0, 364));
        DataCalendar c = DataCalendarChallenge::NewCalendar(today.year);
        std::string history = Text(today);
        for (int start = 0; start < 8; ++start) {
            const auto& absence = absences[static_cast<std::size_t>(pick(0, 3))];
            today = Plus(today, pick(absence.low, absence.high));
            history += " " + Text(today);
            ASSERT_TRUE(DataCalendarChallenge::IsSound(c, today)) << "checked on " << history;
            DataCalendarChallenge::CheckUpdateMonths(c, today);
            ASSERT_TRUE(DataCalendarChallenge::IsSound(c, today)) << "rolled on " << history;
            for (std::size_t p = 1; p < c.years.size(); ++p) {
                gapped += c.years[p] * 12 + c.months[p] != c.years[p - 1] * 12 + c.months[p - 1] + 1;
            }
        }
    }
    EXPECT_GT(gapped, 100) << "long absences leave pages of years ago before the months rolled since";
}

// A year of daily play, then nearly two years away: the roll keeps the pages of months that have not
// come round again, and the starts after it keep them and their completed days.
TEST_F(CalendarRecordTest, AfterALongAbsenceTheRolledCalendarIsKeptWithItsCompletedDays) {
    DataCalendar first = StartOn({2019, 3, 7});
    Complete(first, 2019, 1, 5);
    Complete(first, 2019, 3, 7);
    Complete(first, 2019, 6, 20);
    Store(first);
    std::vector<std::pair<int, int>> rolled = TwelveFrom(2019, 2);
    rolled.back() = {2021, 1};  // February to December 2019, then January 2021
    engine::LogCapture log;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        const DataCalendar c = StartOn({2021, 1, 5});
        EXPECT_EQ(Pages(c), rolled);
        EXPECT_EQ(Done(c), (std::vector<std::string>{"2019-3-7", "2019-6-20"}));
        ExpectEveryPageHasItsDays(c);
    }
    EXPECT_FALSE(log.Contains("not sound")) << "the calendar the roll made is not rebuilt";
    // Months later the roll goes on from where it stopped.
    const DataCalendar later = StartOn({2021, 4, 2});
    std::vector<std::pair<int, int>> pages = TwelveFrom(2019, 5);
    pages[8] = {2021, 1};
    pages[9] = {2021, 2};
    pages[10] = {2021, 3};
    pages[11] = {2021, 4};
    EXPECT_EQ(Pages(later), pages);
    EXPECT_EQ(Done(later), (std::vector<std::string>{"2019-6-20"}));
}

TEST_F(CalendarRecordTest, AStoredCalendarThatIsNotSoundIsRebuiltKeepingTheCompletedDaysItCan) {
    const DataCalendar sound = DataCalendarChallenge::NewCalendar(2020);
    DataCalendar wrongLength = sound;
    wrongLength.dateReward[2].resize(30);  // March with 30 days
    wrongLength.dateReward[2][9] = 1;
    wrongLength.dateReward[0][0] = 1;
    DataCalendar elevenPages = sound;
    elevenPages.years.pop_back();
    elevenPages.dateReward[4][1] = 1;
    DataCalendar badStates = sound;
    badStates.dateReward[3][2] = 7;
    badStates.dateReward[3][3] = 1;
    DataCalendar notInOrder = sound;
    std::swap(notInOrder.months[4], notInOrder.months[5]);
    // Rolled in 2021 on a clock that was then set back to August 2020.
    DataCalendar future;
    for (auto [y, m] : TwelveFrom(2020, 7)) {
        future.years.push_back(y);
        future.months.push_back(m);
        future.dateReward.emplace_back(static_cast<std::size_t>(LocalDate::DaysInMonth(y, m)), 0);
    }
    Complete(future, 2020, 7, 3);
    Complete(future, 2020, 8, 20);  // after today
    Complete(future, 2021, 1, 9);   // no page for it this year
    // Last year's pages with a completed day still to be shown keep them: the twelve months to today.
    DataCalendar lastYear;
    for (auto [y, m] : TwelveFrom(2019, 6)) {
        lastYear.years.push_back(y);
        lastYear.months.push_back(m);
        lastYear.dateReward.emplace_back(static_cast<std::size_t>(LocalDate::DaysInMonth(y, m)), 0);
    }
    Complete(lastYear, 2019, 11, 11);
    Complete(lastYear, 2020, 3, 2);
    lastYear.dateReward[0].push_back(0);  // June with 31 days

    const struct {
        const char* what;
        DataCalendar stored;
        std::vector<std::pair<int, int>> pages;
        std::vector<std::string> done;
    } cases[] = {
        {"a month of the wrong length", wrongLength, TwelveFrom(2020, 1), {"2020-1-1", "2020-3-10"}},
        {"eleven years for twelve months", elevenPages, TwelveFrom(2020, 1), {"2020-5-2"}},
        {"a state that is neither 0 nor 1", badStates, TwelveFrom(2020, 1), {"2020-4-4"}},
        {"months out of order", notInOrder, TwelveFrom(2020, 1), {}},
        {"from the future", future, TwelveFrom(2020, 1), {"2020-7-3"}},
        {"last year's days", lastYear, TwelveFrom(2019, 9), {"2019-11-11", "2020-3-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.stored);
        const DataCalendar repaired = StartOn({2020, 8, 1});
        EXPECT_EQ(Pages(repaired), c.pages);
        EXPECT_EQ(Done(repaired), c.done);
        ExpectEveryPageHasItsDays(repaired);
        EXPECT_TRUE(DataCalendarChallenge::IsSound(repaired, {2020, 8, 1}));
    }

    // Text that is no calendar at all gives a new one.
    PlayerPrefs::SetString("DataCalendar", "{\"years\":[2020,");
    PlayerPrefs::Save();
    EXPECT_EQ(Pages(StartOn({2020, 8, 1})), TwelveFrom(2020, 1));
}

TEST_F(CalendarRecordTest, TodaysChallengeIsOpenUntilTheDayIsCompleteAndEachWinIsSavedAtOnce) {
    StartOn({2019, 3, 15});
    DataCalendarChallenge* calendar = DataCalendarChallenge::Instance();
    EXPECT_TRUE(calendar->GetTodayChallenge());
    calendar->CompleteDate(2, 14);
    EXPECT_TRUE(calendar->GetTodayChallenge());
    calendar->CompleteDate(2, 15);
    EXPECT_FALSE(calendar->GetTodayChallenge());
    calendar->CompleteDate(2, 32);  // no such day: ignored
    calendar->CompleteDate(12, 1);  // no such page
    const DataCalendar c = StartOn({2019, 3, 15});
    EXPECT_EQ(Done(c), (std::vector<std::string>{"2019-3-14", "2019-3-15"}));
    EXPECT_FALSE(DataCalendarChallenge::Instance()->GetTodayChallenge());
    EXPECT_TRUE(DataCalendarChallenge::Instance()->GetDateComplete(2, 14));
    EXPECT_FALSE(DataCalendarChallenge::Instance()->GetDateComplete(2, 16));
}

}  // namespace
