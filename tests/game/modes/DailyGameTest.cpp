// The daily game as a player meets it on the real scene, on a fixed day: the calendar's play button
// opens the day's level from the level table; a level of the test's own then enters floor by floor,
// one per volley, and is won only once its last floor has entered and every brick is gone, marking
// the day complete and paying the reward once; a level that reaches the dead line is lost through
// the one-more-chance offer and the lose pop-up.
#include <gtest/gtest.h>
#include "engine/render/SpriteRenderer.h"
#include "game/data/DataTheme.h"
#include "game/playfield/NewBall.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LocalDate.h"
#include "engine/ui/Text.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataUser.h"
#include "game/modes/BoardChallenge.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIDailyChallengeLose.h"
#include "game/modes/UIDailyChallengeWin.h"
#include "game/modes/UIGameChallenge.h"
#include "game/modes/UIGameOneShot.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UITipPayConfirm.h"
#include "game/ui/UITipVideoUnavailable.h"
#include "support/AnalyticsLogFolder.h"

using engine::LocalDate;

namespace {

constexpr int kMarch = 2;  // the calendar page of March when today is in March
constexpr int kDay = 15;

struct FixedToday {
    explicit FixedToday(LocalDate today) { LocalDate::SetToday(today); }
    ~FixedToday() { LocalDate::SetToday(std::nullopt); }
};

struct DailyGame {
    FixedToday today{{2019, 3, kDay}};
    EndlessFixture f{EndlessFixture::StayHome{}};

    DailyGame() {
        EXPECT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        f.Click(f.control->uiHome, "Content/ShowDailyChallenge");
        EXPECT_TRUE(f.StepUntil([&] { return calendar()->IsShow() && !f.control->uiHome->IsShow(); }));
        f.Click(calendar(), "Content/PlayButton");
        EXPECT_TRUE(f.StepUntil([&] { return game()->IsShow() && !calendar()->IsShow(); }));
    }

    UIDailyChallenge* calendar() const { return f.control->uiDailyChallenge; }
    UIGameChallenge* game() const { return f.control->uiGameChallenge; }
    BoardChallenge* board() const { return game()->mBoard; }
    PlayerChallenge* player() const { return game()->mPlayer; }
    UIDailyChallengeWin* win() const { return game()->uiDailyChallengeWin.Get(); }
    UIDailyChallengeLose* lose() const { return game()->uiDailyChallengeLose.Get(); }
    bool DayComplete() const { return DataCalendarChallenge::Instance()->GetDateComplete(kMarch, kDay); }
    int Coins() const { return DataUser::Instance()->GetDataUser().coins; }

    // Plays a level of the test's own in place of the day's one.
    void PlayLevel(const std::string& types, const std::string& values) {
        f.control->mChallengeLevel.brick_type = types;
        f.control->mChallengeLevel.brick_value = values;
        game()->GameRetry();
        f.StepSeconds(1.0f);  // the entry move
    }
    // Every ball of a volley takes the same path: the angle from the launcher to a brick of the
    // lowest row that has any, slightly off its centre so that the balls glance off it.
    float AimAtALowestBrick() const {
        for (std::size_t row = 0; row < board()->mGrid.mAllBricks.size(); ++row) {
            const std::vector<NewBrick*> bricks = board()->GetRowBricks(static_cast<int>(row));
            if (bricks.empty()) continue;
            const engine::Vector3 to = bricks.front()->transform()->position();
            const engine::Vector3 from = player()->transform()->position();
            return std::atan2(to.y - from.y, to.x - from.x + 5) * 180.0f / 3.14159265f;
        }
        return 75;
    }
    bool LauncherIdle() const { return player()->mBalls.empty() && player()->mShootedBalls.empty(); }
    // Fires a volley up along the drag's angle and steps until it is back and the board has come down
    // (at most 60 s).
    bool Volley(float degrees = 75) {
        f.Drag(degrees);
        if (LauncherIdle()) return false;  // no volley left the launcher
        if (!f.StepUntil([&] { return LauncherIdle(); }, 3600)) return false;
        f.StepSeconds(1.6f);
        return true;
    }
};

// A level text of `floors` floors; the floors listed in `full` are seven bricks of 1, the others
// empty.
std::string Level(int floors, std::initializer_list<int> full, const char* cell) {
    std::string text;
    for (int i = 0; i < floors; ++i) {
        bool isFull = false;
        for (int f : full) isFull = isFull || f == i;
        if (i) text += ",";
        for (int c = 0; c < 7; ++c) text += std::string(c ? ";" : "") + (isFull ? cell : "0");
    }
    return text;
}

TEST(DailyGameTest, TheCalendarsPlayButtonOpensTheDaysLevelFromTheLevelTable) {
    DailyGame g;
    // Level (month - 1) * 30 + day of the table.
    EXPECT_EQ(g.f.control->mChallengeLevel.level_id, 2 * 30 + kDay);
    const level_text::Floors floors =
        DataCsvReader::Instance()->SplitStrAndChangeToListInt(g.f.control->mChallengeLevel.brick_type);
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(g.board()->mBoardAllBrickList, floors);
    const int shown = std::min<int>(10, static_cast<int>(floors.size()));
    EXPECT_EQ(g.board()->mGrid.mAllBricks.size(), static_cast<std::size_t>(shown));
    EXPECT_EQ(g.board()->GetRemainRow(), static_cast<int>(floors.size()) - shown);
    EXPECT_EQ(g.game()->mCurrentBallsNum, 100);
    EXPECT_FALSE(g.DayComplete());
}

TEST(DailyGameTest, ALevelEntersFloorByFloorIsWonOnceClearedMarksTheDayAndPaysOnce) {
    DailyGame g;
    // Twelve floors: the tenth, and the two that enter after the first ten, are full rows.
    g.PlayLevel(Level(12, {9, 10, 11}, "1"), Level(12, {9, 10, 11}, "1"));
    EXPECT_EQ(g.board()->mGrid.mAllBricks.size(), 10u);
    EXPECT_EQ(g.board()->GetRemainRow(), 2);
    EXPECT_EQ(g.game()->mRemainRow->text, UIGameOneShot::RemainRowText(2));
    const int coins = g.Coins();

    // Volley after volley: one floor enters per volley until none is left, and the level is won only
    // once every floor has entered and no brick is left.
    int volleys = 0;
    while (!g.win() && volleys < 9) {
        const std::size_t before = g.board()->mGrid.mAllBricks.size();
        const bool cleared = before == 12 && g.board()->GetRowBricks(9).empty() &&
                             g.board()->GetRowBricks(10).empty() && g.board()->GetRowBricks(11).empty();
        ASSERT_FALSE(cleared) << "a cleared level is won at the end of its volley";
        ASSERT_TRUE(g.Volley(g.AimAtALowestBrick()));
        ++volleys;
        EXPECT_EQ(g.board()->mGrid.mAllBricks.size(), std::min<std::size_t>(before + 1, 12)) << "one floor per volley";
        EXPECT_EQ(g.board()->GetRemainRow(), std::max(0, 2 - volleys));
        EXPECT_EQ(g.f.control->uiOneMoreChance.Get(), nullptr);
        g.f.StepSeconds(0.6f);
        const bool won = g.board()->GetRowBricks(9).empty() && g.board()->GetRowBricks(10).empty() &&
                         g.board()->GetRowBricks(11).empty() && g.board()->GetRemainRow() == 0;
        EXPECT_EQ(g.DayComplete(), won);
        EXPECT_EQ(g.win() != nullptr, won);
    }
    EXPECT_GE(volleys, 3) << "the last floor enters after the second volley";
    EXPECT_GT(g.game()->mCurrentScore, 0);

    // The won game: the day is complete and the win pop-up shows the score.
    ASSERT_TRUE(g.f.StepUntil([&] { return g.win() && g.win()->IsShow(); }));
    EXPECT_TRUE(g.game()->mFinishedGame);
    EXPECT_TRUE(g.DayComplete());
    EXPECT_EQ(g.win()->mScoreText->text, std::to_string(g.game()->mCurrentScore));
    EXPECT_EQ(g.Coins(), coins) << "the reward waits for the reward button";

    // The reward rolls to 25; the video button tells that no video is there and changes nothing.
    ASSERT_TRUE(g.f.StepUntil([&] { return g.win()->mCurrentReward == UIDailyChallengeWin::REWARD; }));
    EXPECT_EQ(g.win()->mRewardText->text, "+  25");
    g.f.Click(g.win(), "Panel/DoubleReward");
    ASSERT_TRUE(g.f.StepUntil([&] { return g.f.control->uiVideoUnavailable.Get() != nullptr; }));
    EXPECT_EQ(g.win()->mTargetReward, UIDailyChallengeWin::REWARD);
    g.f.control->uiVideoUnavailable->Close(false);
    g.f.Step(2);

    // Pressing the reward button twice pays once, back on the calendar.
    UIDailyChallengeWin* dialog = g.win();
    g.f.Click(dialog, "Panel/GetReward");
    g.f.Click(dialog, "Panel/GetReward");
    ASSERT_TRUE(g.f.StepUntil([&] { return g.calendar()->IsShow() && !g.game()->IsShow() && !g.win(); }));
    g.f.StepSeconds(1.0f);
    EXPECT_EQ(g.Coins(), coins + UIDailyChallengeWin::REWARD);
    EXPECT_TRUE(g.board()->mGrid.mAllBricks.empty()) << "the game left is given up";
}

// Back on the result of a daily game takes its own way out to the calendar, never the board: the
// win pop-up collects its reward, the lose pop-up quits.
TEST(DailyGameTest, BackOnTheResultOfADailyGameGoesToTheCalendar) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        DailyGame g;
        const int coins = g.Coins();
        if (won) {
            g.game()->GameWin();
        } else {
            g.game()->OneMoreChanceRanOut();
        }
        ASSERT_TRUE(g.f.StepUntil([&] {
            UIFloatDialog* result = won ? static_cast<UIFloatDialog*>(g.win()) : g.lose();
            return result && result->IsShow();
        }));
        g.f.StepSeconds(1.0f);
        g.f.BackKey();
        ASSERT_TRUE(g.f.StepUntil([&] { return g.calendar()->IsShow() && !g.game()->IsShow(); }));
        EXPECT_EQ(g.win(), nullptr);
        EXPECT_EQ(g.lose(), nullptr);
        g.f.StepSeconds(1.0f);
        EXPECT_EQ(g.Coins(), coins + (won ? UIDailyChallengeWin::REWARD : 0));
        EXPECT_TRUE(g.board()->mGrid.mAllBricks.empty()) << "the game left is given up";
    }
}

TEST(DailyGameTest, ABrickAtTheDeadLineLosesThroughTheOneMoreChanceAndTheLosePopUp) {
    DailyGame g;
    // The lowest floor cannot be broken in one volley.
    const std::string level = Level(12, {0}, "1");
    g.PlayLevel(level, Level(12, {0}, "9999"));
    const int coins = g.Coins();
    ASSERT_TRUE(g.Volley());
    ASSERT_TRUE(g.f.StepUntil([&] { return g.f.control->uiOneMoreChance.Get() != nullptr; }));
    EXPECT_EQ(g.game()->gameOverFloorIndex, 0);
    // Its countdown runs out: the lose pop-up, and the day stays open.
    ASSERT_TRUE(g.f.StepUntil([&] { return g.lose() && g.lose()->IsShow(); }, 900));
    EXPECT_EQ(g.f.control->uiOneMoreChance.Get(), nullptr);
    EXPECT_FALSE(g.DayComplete());

    // Try again: the same level from its start.
    g.f.Click(g.lose(), "Panel/Retry");
    ASSERT_TRUE(g.f.StepUntil([&] { return !g.lose(); }));
    g.f.StepSeconds(1.0f);
    EXPECT_TRUE(g.game()->IsShow());
    EXPECT_EQ(g.game()->gameOverFloorIndex, -1);
    EXPECT_EQ(g.board()->mGrid.mAllBricks.size(), 10u);
    EXPECT_EQ(g.board()->GetRemainRow(), 2);
    EXPECT_EQ(g.board()->GetRowBricks(0).size(), 7u);

    // Lost again, then back to the calendar.
    ASSERT_TRUE(g.Volley());
    ASSERT_TRUE(g.f.StepUntil([&] { return g.lose() && g.lose()->IsShow(); }, 900));
    g.f.Click(g.lose(), "Panel/Quit");
    ASSERT_TRUE(g.f.StepUntil([&] { return g.calendar()->IsShow() && !g.game()->IsShow() && !g.lose(); }));
    EXPECT_FALSE(g.DayComplete());
    EXPECT_EQ(g.Coins(), coins);
    EXPECT_TRUE(g.board()->mGrid.mAllBricks.empty());
}

// Each power-up bought on the daily screen takes its price and is reported under the level modes' key.
TEST(DailyGameTest, APowerUpBoughtTakesItsPriceAndIsReported) {
    struct Case {
        void (UIGameChallenge::*buy)();
        int price;
        const char* event;
    };
    for (const Case& c : {Case{&UIGameChallenge::BricksCutValue, 20, "LevelGameBricksCutValue="},
                          Case{&UIGameChallenge::BricksCutRow, 10, "LevelGameBricksCutRow="}}) {
        SCOPED_TRACE(c.event);
        testsupport::AnalyticsLogFolder log;
        DailyGame g;
        g.f.StepSeconds(1.0f);  // the entry move
        const int coins = g.Coins();
        ASSERT_GE(coins, c.price);
        (g.game()->*c.buy)();
        g.f.Step(1);
        ASSERT_TRUE(g.f.control->uiPayConfirm);
        g.f.Click(g.f.control->uiPayConfirm.Get(), "Panel/PayConfirm");
        ASSERT_TRUE(g.f.StepUntil([&] { return !g.f.control->uiPayConfirm; }, 120));
        EXPECT_EQ(g.Coins(), coins - c.price);
        EXPECT_EQ(g.game()->mCoin->text, std::to_string(coins - c.price));
        const std::vector<std::string> events = log.Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), c.event), 1);
    }
}

// The skin put in use is the ball of the day's game: the launcher's ball and every ball of a volley.
TEST(DailyGameTest, TheBallsWearTheSkinInUse) {
    DailyGame g;
    DataTheme::Instance()->SetDataTheme(3, 2);
    g.game()->GameRetry();
    g.f.StepSeconds(1.0f);
    engine::Sprite* skin = g.f.control->mSkins.at(3);
    EXPECT_EQ(g.player()->mBallFace->sprite, skin) << "the launcher's ball";
    g.f.Drag(g.AimAtALowestBrick());
    ASSERT_TRUE(g.f.StepUntil([&] { return !g.player()->mShootedBalls.empty(); }, 60)) << "the volley flies";
    for (NewBall* ball : g.player()->mShootedBalls) EXPECT_EQ(ball->mFace->sprite, skin) << "a ball of the volley";
}

}  // namespace
