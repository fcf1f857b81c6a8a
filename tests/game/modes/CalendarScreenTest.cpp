// The calendar screen as a player meets it on the real scene, on fixed days: home's daily button and
// its badge, the month shown with its year and its blank cells from Sunday, today selected with the
// free play button, missed days behind a video, complete days replayed, days to come and the 31st
// marked, paging through the twelve months with the arrow that cannot page further greyed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/LocalDate.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIDailyChallengeCalendarDateItem.h"
#include "game/modes/UIDailyChallengeCalendarMonthItem.h"
#include "game/modes/UIGameChallenge.h"
#include "game/ui/UIPause.h"
#include "game/ui/UITipVideoUnavailable.h"
#include "support/AnalyticsLogFolder.h"

using engine::LocalDate;

namespace {

// Fixes today for one test, before the game starts.
struct FixedToday {
    explicit FixedToday(LocalDate today) { LocalDate::SetToday(today); }
    ~FixedToday() { LocalDate::SetToday(std::nullopt); }
};

struct CalendarGame {
    FixedToday today;
    EndlessFixture f{EndlessFixture::StayHome{}};

    explicit CalendarGame(LocalDate day) : today(day) {
        EXPECT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    }

    UIDailyChallenge* screen() const { return f.control->uiDailyChallenge; }
    UIDailyChallengeCalendarMonthItem* grid() const { return screen()->mCalendarMonthItem; }
    UIDailyChallengeCalendarDateItem* Cell(int index) const {
        return grid()->mDateOfMonthItems[static_cast<std::size_t>(index)];
    }
    // The cell that shows day d of the page on screen.
    UIDailyChallengeCalendarDateItem* Day(int d) const {
        for (UIDailyChallengeCalendarDateItem* cell : grid()->mDateOfMonthItems) {
            if (cell->mContent->activeSelf() && cell->mDate == d) return cell;
        }
        ADD_FAILURE() << "no cell shows day " << d;
        return Cell(0);
    }
    int BlankCellsBeforeTheFirst() const {
        int blanks = 0;
        while (blanks < 42 && !Cell(blanks)->mContent->activeSelf()) ++blanks;
        return blanks;
    }
    int ShownCells() const {
        int shown = 0;
        for (UIDailyChallengeCalendarDateItem* cell : grid()->mDateOfMonthItems) shown += cell->mContent->activeSelf();
        return shown;
    }
    void Tap(UIDailyChallengeCalendarDateItem* cell) {
        cell->mPlayableDay->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
        f.Step(1);
    }
    void OpenFromHome() {
        f.Click(f.control->uiHome, "Content/ShowDailyChallenge");
        ASSERT_TRUE(f.StepUntil([&] { return screen()->IsShow() && !f.control->uiHome->IsShow(); }));
    }
    // Which play button the player sees, and whether its mask stands over it; a mask shown without
    // its button (it would cover the button shown in the same place) is named too.
    std::string Buttons() const {
        std::string seen;
        const auto add = [&](const char* name, engine::GameObject* button, engine::GameObject* mask) {
            if (!button->activeSelf() && !mask->activeSelf()) return;
            seen += seen.empty() ? "" : " ";
            seen += name;
            if (!button->activeSelf())
                seen += "(mask only)";
            else if (mask->activeSelf())
                seen += "(masked)";
        };
        add("play", grid()->mPlayButton, grid()->mPlayButtonMask);
        add("video", grid()->mVideoPlayButton, grid()->mVideoPlayButtonMask);
        add("replay", grid()->mReplayButton, grid()->mReplayButtonMask);
        return seen;
    }
    bool HomeBadge() const { return f.control->uiHome->mDailyChallengeTip->activeSelf(); }
    // Whether a tap on the paging arrow at path presses it (a press pages as ever).
    bool PressesArrow(const char* path) {
        engine::Transform* arrow = screen()->transform()->Find(path);
        EXPECT_NE(arrow, nullptr) << path;
        if (!arrow) return false;
        const engine::Vector2 centre = arrow->TransformPoint(arrow->rect().center());
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({centre.x, centre.y, 0});
        engine::ScriptedInput::Press({at.x, at.y});
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::Release();
        f.Step(1);
        const bool pressed = arrow->gameObject()->GetComponent<engine::Button>()->isPressed();
        f.Step(2);
        return pressed;
    }
};

bool Looks(const UIDailyChallengeCalendarDateItem* c, bool arrived, bool playable, bool finish, bool today) {
    if (c->mArrived->activeSelf() != arrived || c->mNotArrived->activeSelf() == arrived) return false;
    if (!arrived) return true;
    if (c->mPlayableDay->activeSelf() != playable || c->mUnplayableDay->activeSelf() == playable) return false;
    if (!playable) return true;
    if (c->mFinishDay->activeSelf() != finish || c->mUnfinishDay->activeSelf() == finish) return false;
    return finish || (c->mToday->activeSelf() == today && c->mPastDay->activeSelf() != today);
}

TEST(CalendarScreenTest, TheFifteenthOfMarchOpensOnMarchWithTodaySelectedAndFreeToPlay) {
    CalendarGame g({2019, 3, 15});
    EXPECT_TRUE(g.HomeBadge());
    g.OpenFromHome();
    EXPECT_EQ(g.screen()->mCurrentCalendarPage, 2);
    EXPECT_EQ(g.screen()->mCalendarMonth->text, "March");
    EXPECT_EQ(g.screen()->mCoin->text, "30");
    EXPECT_EQ(g.BlankCellsBeforeTheFirst(), 5);  // the 1st of March 2019 is a Friday
    EXPECT_EQ(g.ShownCells(), 31);
    EXPECT_EQ(g.grid()->mDateOfWeekItems.size(), 7u);

    EXPECT_EQ(g.grid()->mSelectedPlayDate, g.Day(15));
    EXPECT_TRUE(g.Day(15)->mSelected->activeSelf());
    EXPECT_TRUE(Looks(g.Day(15), true, true, false, true));
    EXPECT_TRUE(Looks(g.Day(14), true, true, false, false));
    EXPECT_TRUE(Looks(g.Day(16), false, false, false, false));
    EXPECT_TRUE(Looks(g.Day(31), false, false, false, false));
    EXPECT_EQ(g.Buttons(), "play");
    EXPECT_EQ(g.Day(20)->mText.front()->text, "20");

    // A missed day needs a video; tapping it again leaves its button under the mask.
    g.Tap(g.Day(3));
    EXPECT_EQ(g.grid()->mSelectedPlayDate, g.Day(3));
    EXPECT_FALSE(g.Day(15)->mSelected->activeSelf());
    EXPECT_EQ(g.Buttons(), "video");
    g.Tap(g.Day(3));
    EXPECT_EQ(g.grid()->mSelectedPlayDate, nullptr);
    EXPECT_EQ(g.Buttons(), "video(masked)");

    // No video can be shown yet: its button says so and plays nothing.
    g.Tap(g.Day(3));
    g.f.Click(g.screen(), "Content/VideoPlayButton");
    g.f.Step(2);
    EXPECT_TRUE(static_cast<bool>(g.f.control->uiVideoUnavailable));
    EXPECT_EQ(g.f.control->mDailyChallengeId, 0);

    // January and February lie behind, each 31st unplayable; there is no page before January.
    g.screen()->LastPage();
    EXPECT_EQ(g.screen()->mCalendarMonth->text, "February");
    EXPECT_EQ(g.ShownCells(), 28);
    EXPECT_EQ(g.grid()->mSelectedPlayDate, nullptr);
    g.screen()->LastPage();
    g.screen()->LastPage();
    EXPECT_EQ(g.screen()->mCurrentCalendarPage, 0);
    EXPECT_TRUE(Looks(g.Day(31), true, false, false, false));
    EXPECT_TRUE(Looks(g.Day(30), true, true, false, false));
    for (int i = 0; i < 13; ++i) g.screen()->NextPage();
    EXPECT_EQ(g.screen()->mCurrentCalendarPage, 11);
    EXPECT_EQ(g.screen()->mCalendarMonth->text, "December");
}

// On the first month the back arrow, on the last the next arrow, is greyed: a finger on it does not
// press it. In between both arrows press. Every page shows its year.
TEST(CalendarScreenTest, AnArrowThatCannotPageFurtherIsGreyedAndDoesNotPress) {
    CalendarGame g({2019, 3, 15});
    g.OpenFromHome();
    g.f.StepSeconds(1);  // the screen's opening
    EXPECT_EQ(g.screen()->mCalendarYear->text, "2019");
    EXPECT_TRUE(g.PressesArrow("Content/LastPage"));
    EXPECT_TRUE(g.PressesArrow("Content/NextPage"));
    while (g.screen()->mCurrentCalendarPage > 0) g.screen()->LastPage();
    EXPECT_FALSE(g.PressesArrow("Content/LastPage")) << "January";
    EXPECT_TRUE(g.PressesArrow("Content/NextPage")) << "January";
    while (g.screen()->mCurrentCalendarPage < 11) g.screen()->NextPage();
    EXPECT_FALSE(g.PressesArrow("Content/NextPage")) << "December";
    EXPECT_TRUE(g.PressesArrow("Content/LastPage")) << "December";
    EXPECT_EQ(g.screen()->mCalendarYear->text, "2019");
}

TEST(CalendarScreenTest, ALeapFebruaryShowsTwentyNineDaysAndOpensOnItsLastDay) {
    CalendarGame g({2020, 2, 29});
    g.OpenFromHome();
    EXPECT_EQ(g.screen()->mCalendarMonth->text, "February");
    EXPECT_EQ(g.BlankCellsBeforeTheFirst(), 6);  // the 1st of February 2020 is a Saturday
    EXPECT_EQ(g.ShownCells(), 29);
    EXPECT_EQ(g.grid()->mSelectedPlayDate, g.Day(29));
    EXPECT_EQ(g.Buttons(), "play");
}

TEST(CalendarScreenTest, ACompleteDayIsReplayedFreeAndTheBadgeIsGoneOnceTodayIsComplete) {
    testsupport::AnalyticsLogFolder analytics;  // before the game, which starts the analytics SDKs
    CalendarGame g({2019, 3, 15});
    EXPECT_TRUE(g.HomeBadge());
    DataCalendarChallenge::Instance()->CompleteDate(2, 7);
    DataCalendarChallenge::Instance()->CompleteDate(2, 15);
    g.OpenFromHome();
    EXPECT_TRUE(Looks(g.Day(7), true, true, true, false));
    EXPECT_TRUE(Looks(g.Day(15), true, true, true, true));
    EXPECT_EQ(g.grid()->mSelectedPlayDate, g.Day(15));
    EXPECT_EQ(g.Buttons(), "replay");

    // From a complete day to a missed one and on to another complete one: one button at a time.
    g.Tap(g.Day(3));
    EXPECT_EQ(g.Buttons(), "video");
    g.Tap(g.Day(7));
    EXPECT_EQ(g.Buttons(), "replay");
    g.f.Click(g.screen(), "Content/ReplayButton");
    EXPECT_EQ(analytics.Events(),
              (std::vector<std::string>{"PlayDailyChallenge=2019-3-7", "GameModePlayTimes=PlayDailyChallenge"}));
    EXPECT_EQ(g.f.control->mDailyChallengeCalendarPageIndex, 2);
    EXPECT_EQ(g.f.control->mDailyChallengeMonth, 3);
    EXPECT_EQ(g.f.control->mDailyChallengeDate, 7);
    EXPECT_EQ(g.f.control->mDailyChallengeId, 67);
    EXPECT_EQ(g.f.control->mChallengeLevel.level_id, 67);
    EXPECT_FALSE(g.f.control->mChallengeLevel.brick_type.empty());

    // The day's game opens; the pause pop-up's quit leaves it for the calendar.
    UIGameChallenge* game = g.f.control->uiGameChallenge;
    ASSERT_TRUE(g.f.StepUntil([&] { return game->IsShow() && !g.screen()->IsShow(); }));
    game->PauseGame();
    ASSERT_TRUE(g.f.StepUntil([&] { return g.f.control->uiPause.Get() && g.f.control->uiPause->IsShow(); }));
    g.f.control->uiPause->Quit();
    ASSERT_TRUE(g.f.StepUntil([&] { return g.screen()->IsShow() && !game->IsShow(); }));
    g.f.Click(g.screen(), "Content/BackHome");
    ASSERT_TRUE(g.f.StepUntil([&] { return g.f.HomeShown(); }));
    EXPECT_FALSE(g.HomeBadge());
}

}  // namespace
