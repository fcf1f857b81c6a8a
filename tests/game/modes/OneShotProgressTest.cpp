// One-shot progress on the real scene: the completion rate of a game's breaks, the result pop-up's
// bar taking it and paying its half and full rewards once, the buttons that keep or move on the
// level, the progress record in its stored form, and the offer that leads from the endless game in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/OneShotAutoPlayer.h"
#include "game/modes/OneShotFixture.h"
#include "game/modes/UITipOneShot.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewIronBrick.h"
#include "game/ui/UIHome.h"

using engine::PlayerPrefs;

namespace {

std::string Floors(int count, const std::string& floor) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + floor;
    return text;
}

// A level of nine floors of one-hit bricks (63) with the given target, of which `broken` break.
void BreakBricks(OneShotFixture& f, int broken, int target) {
    f.PlayLevel(Floors(9, "1;1;1;1;1;1;1"), Floors(9, "1;1;1;1;1;1;1"), "1,9,63," + std::to_string(target));
    f.StepSeconds(1.0f);
    for (int row = 0, done = 0; row < 9 && done < broken; ++row) {
        for (NewBrick* brick : f.board()->GetRowBricks(row)) {
            if (done++ < broken) brick->BrickHit();
        }
    }
    f.Step(1);
}

int Coins() { return DataUser::Instance()->GetDataUser().coins; }

TEST(OneShotProgressTest, TheRateIsTheBreaksAsAShareOfTheTarget) {
    struct Case {
        int broken, target, rate;
        const char* key;
    };
    for (const Case c : {Case{30, 40, 75, "01"}, Case{10, 7, 142, "01"}, Case{4, 50, 8, "01"}}) {
        engine::LogCapture log;
        OneShotFixture f;
        BreakBricks(f, c.broken, c.target);
        EXPECT_EQ(f.board()->GetBreakBrickNumPerShoot(), c.broken);
        EXPECT_EQ(f.board()->GetScore(), 5 * c.broken * (c.broken + 1)) << "the n-th break of a chain is worth 10 n";
        EXPECT_EQ(f.game()->GetCompleteBrickRate(), c.rate);
        EXPECT_EQ(f.game()->mRateText->text, std::to_string(c.rate) + "%") << "the screen shows the rate so far";
        EXPECT_EQ(f.game()->mTargetText->text,
                  "Target  " + std::to_string(c.broken) + " / " + std::to_string(c.target));
        f.game()->ShowOneShotWin();
        ASSERT_TRUE(f.WaitForResult());
        EXPECT_EQ(f.result()->mRateText->text, std::to_string(c.rate) + "%");
        EXPECT_TRUE(log.Contains("OneShotCompleteRate " + std::string(c.key) + " = " + std::to_string(c.rate) + "%"));
    }
    EXPECT_EQ(UIOneShotWin::LevelKey(9), "09");
    EXPECT_EQ(UIOneShotWin::LevelKey(10), "10");
    EXPECT_EQ(UIOneShotWin::LevelKey(100), "100");
}

TEST(OneShotProgressTest, TheBarPaysItsHalfAndItsEndOnceEach) {
    struct Case {
        int gainBefore, rate, gainAfter, coinsPaid;
        bool halfMark, fullMark;
        float barEnd;
        const char* barLabel;  // where the bar stands when it has rolled, as its label says
        int target = 100;      // the rate is the breaks when the target is 100
    };
    const Case cases[] = {
        {700, 60, 760, 10, true, false, 253.33f, "760 / 1500"},    // passes the half
        {1480, 30, 0, 25, true, true, 500, "1500 / 1500"},         // past the end: paid, then the bar starts again
        {1480, 20, 1500, 25, true, true, 500, "1500 / 1500"},      // exactly full: paid, stays full
        {1500, 10, 0, 0, false, false, 0, "0 / 1500"},             // the next game after a full bar pays nothing
        {683, 1100, 0, 35, true, true, 500, "1500 / 1500", 1},     // from below the half past the end: both, then again
        {500, 1000, 1500, 35, true, true, 500, "1500 / 1500", 1},  // below the half to exactly full: both, stays full
        {760, 1100, 0, 25, true, true, 500, "1500 / 1500", 1},     // from the half past the end: the end only
        {0, 2200, 0, 35, true, true, 500, "1500 / 1500", 1},       // far beyond the end: both, once each
        {100, 60, 160, 0, false, false, 53.33f, "160 / 1500"},     // below the half
        {760, 10, 770, 0, true, false, 256.67f, "770 / 1500"},     // already past the half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gainBefore) + " + " + std::to_string(c.rate));
        OneShotFixture f;
        f.progress()->mOneShot.mGainScore = c.gainBefore;
        BreakBricks(f, c.rate * c.target / 100, c.target);
        const int coins = Coins();
        f.game()->ShowOneShotWin();
        f.StepSeconds(0.6f);
        ASSERT_NE(f.result(), nullptr);
        f.result()->NextLevel();  // the buttons wait for the bar
        EXPECT_EQ(f.progress()->mOneShot.mIndexlevel, 0);
        ASSERT_TRUE(f.WaitForResult());
        EXPECT_EQ(f.progress()->mOneShot.mGainScore, c.gainAfter);
        EXPECT_EQ(Coins(), coins + c.coinsPaid);
        EXPECT_EQ(f.result()->mHalfReward->activeSelf(), c.halfMark);
        EXPECT_EQ(f.result()->mFullReward->activeSelf(), c.fullMark);
        EXPECT_EQ(f.result()->mWatchAd->activeSelf(), c.coinsPaid > 0);
        EXPECT_EQ(f.result()->mLockWatch->activeSelf(), c.coinsPaid == 0);
        EXPECT_NEAR(f.result()->BarValue(), c.barEnd, 0.5f);
        EXPECT_EQ(f.result()->mProcessText->text, c.barLabel);
        f.StepSeconds(2);
        EXPECT_EQ(Coins(), coins + c.coinsPaid) << "each reward is paid once";
    }
}

TEST(OneShotProgressTest, BackOnTheResultGoesHomeAndMovesOnAsTheHomeButtonDoes) {
    OneShotFixture f;
    BreakBricks(f, 30, 40);
    f.game()->ShowOneShotWin();
    ASSERT_TRUE(f.WaitForResult());
    engine::ScriptedInput::BackKey();
    for (int i = 0; i < 300 && !f.control->uiHome->IsShow(); ++i) f.Step(1);
    EXPECT_TRUE(f.control->uiHome->IsShow());
    EXPECT_FALSE(f.game()->IsShow()) << "no finished board is left uncovered";
    EXPECT_EQ(f.result(), nullptr);
    EXPECT_EQ(f.progress()->mOneShot.mIndexlevel, 1);
}

TEST(OneShotProgressTest, RetryKeepsTheLevelAndEveryOtherWayOutMovesOn) {
    struct Case {
        const char* button;
        int indexBefore, indexAfter;
    };
    for (const Case c : {Case{"retry", 4, 4}, Case{"next", 4, 5}, Case{"home", 4, 5}, Case{"next", 99, 0}}) {
        SCOPED_TRACE(std::string(c.button) + " from index " + std::to_string(c.indexBefore));
        OneShotFixture f;
        f.progress()->mOneShot.mIndexlevel = c.indexBefore;
        f.game()->GameRetry();
        EXPECT_EQ(f.game()->mLevelText->text, "Level " + std::to_string(c.indexBefore + 1));
        f.game()->ShowOneShotWin();
        ASSERT_TRUE(f.WaitForResult());
        const std::string button = c.button;
        if (button == "retry") f.result()->Retry();
        if (button == "next") f.result()->NextLevel();
        if (button == "home") f.result()->BackHome();
        f.StepSeconds(1.0f);
        EXPECT_EQ(f.result(), nullptr) << "the result pop-up has closed";
        EXPECT_EQ(f.progress()->GetCurrentLevelIndex(), c.indexAfter);
        if (button == "home") {
            EXPECT_TRUE(f.control->uiHome->IsShow());
            EXPECT_FALSE(f.game()->IsShow());
            EXPECT_TRUE(f.board()->mGrid.mAllBricks.empty()) << "the level left is cleared away";
            // Home's one-shot button opens the next level.
            f.control->uiHome->ShowGameOneShot();
            f.StepSeconds(1.0f);
            ASSERT_TRUE(f.game()->IsShow());
        } else {
            EXPECT_EQ(f.game()->OneShotContinuousLevels, 1);
        }
        EXPECT_EQ(f.game()->mLevelText->text, "Level " + std::to_string(c.indexAfter + 1));
        EXPECT_FALSE(f.game()->mFinishedGame) << "the level is ready to be played";
        EXPECT_EQ(f.game()->mCurrentBallsNum, 100);
    }
}

TEST(OneShotProgressTest, TheProgressIsStoredAsOneShotnameInItsExactForm) {
    {
        OneShotFixture f;
        EXPECT_FALSE(PlayerPrefs::HasKey("OneShotname")) << "a fresh record waits for its first change";
        BreakBricks(f, 21, 30);
        f.game()->ShowOneShotWin();
        ASSERT_TRUE(f.WaitForResult());
        f.result()->NextLevel();
        f.StepSeconds(1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("OneShotname"), R"({"mIndexlevel":1,"mProcess":0,"mGainScore":70})");

        // A level index out of range is corrected, and saved, when next read.
        f.progress()->mOneShot.mIndexlevel = 250;
        f.game()->GameRetry();
        EXPECT_EQ(f.game()->mLevelText->text, "Level 100");
        EXPECT_EQ(PlayerPrefs::GetString("OneShotname"), R"({"mIndexlevel":99,"mProcess":0,"mGainScore":70})");
    }
    // A new run reads the record back; bar points no game can reach are fitted to the bar.
    struct Case {
        const char* stored;
        int index, gain;
    };
    for (const Case c : {Case{R"({"mIndexlevel":41,"mProcess":3,"mGainScore":800})", 41, 800},
                         Case{R"({"mIndexlevel":7,"mProcess":0,"mGainScore":-40})", 7, 0},
                         Case{R"({"mIndexlevel":7,"mProcess":0,"mGainScore":99999})", 7, 1500}}) {
        TempStore store;
        PlayerPrefs::SetString("OneShotname", c.stored);
        PlayerPrefs::Save();
        engine::Scene scene;
        EXPECT_EQ(DataOneShot::Instance()->GetCurrentLevelIndex(), c.index) << c.stored;
        EXPECT_EQ(DataOneShot::Instance()->mOneShot.mGainScore, c.gain) << c.stored;
    }
}

TEST(OneShotProgressTest, TheOfferLeavesTheEndlessGameUnsavedAndOpensTheMode) {
    EndlessFixture f;
    f.StepSeconds(0.6f);
    f.control->uiGame->ShowTipOneShot();
    f.Step(30);
    UITipOneShot* tip = f.control->uiGame->uiTipOneShot.Get();
    ASSERT_NE(tip, nullptr);
    tip->TryNow();
    f.StepSeconds(1.0f);
    EXPECT_EQ(f.control->ActiveMode(), GameMode::rotate);
    EXPECT_TRUE(f.control->uiGameOneshot->IsShow());
    EXPECT_FALSE(f.control->uiGame->IsShow());
    EXPECT_EQ(f.control->uiGame->uiTipOneShot.Get(), nullptr);
    EXPECT_TRUE(DataUser::Instance()->GetDataUser().boardList.empty()) << "the endless game is not kept";
    EXPECT_EQ(f.control->uiGameOneshot->mPlayer->mBallsNumText->text, "x100");
    EXPECT_FALSE(f.control->uiGameOneshot->mBoard->mGrid.mAllBricks.empty());
}

}  // namespace

namespace {

TEST(OneShotProgressTest, TheBotPlaysLevelAfterLevelAtEachLevelsSurestAim) {
    OneShotFixture f;
    auto* bot = f.scene->CreateGameObject("OneShotAutoPlayer")->AddComponent<OneShotAutoPlayer>();
    EXPECT_NE(bot->BestAngle(0), 90.f) << "the shipped levels come with their aims";
    for (int i = 0; i < 60 * 200 && bot->levelsPlayed() < 2; ++i) f.Step(1);
    ASSERT_EQ(bot->levelsPlayed(), 2);
    f.StepSeconds(1.0f);  // the result closes and the next level starts
    EXPECT_EQ(f.progress()->GetCurrentLevelIndex(), 2);
    EXPECT_GT(f.progress()->mOneShot.mGainScore, 0);
    EXPECT_EQ(bot->ballsCalledDown(), 0) << "volleys that end by themselves are left alone";
}

TEST(OneShotProgressTest, TheBotCallsTheBallsDownWhenABallIsCaughtOverIron) {
    OneShotFixture f;
    f.scene->AddSystem<engine::EventSystem>(*f.scene);  // its taps reach the buttons, as in the program
    // One brick in a corner and an iron cell in the middle of the second floor.
    f.PlayLevel("1;0;0;0;0;0;0,0;0;0;19;0;0;0", "1;0;0;0;0;0;0,0;0;0;0;0;0;0", "1,2,1,1");
    auto* bot = f.scene->CreateGameObject("OneShotAutoPlayer")->AddComponent<OneShotAutoPlayer>();
    bot->ballsDownSeconds = 20;
    for (int i = 0; i < 60 * 10 && f.player()->mShootedBalls.empty(); ++i) f.Step(1);
    ASSERT_FALSE(f.player()->mShootedBalls.empty());
    std::vector<NewIronBrick*> irons;
    f.board()->mBrickParent->gameObject()->GetComponentsInChildren(irons);
    ASSERT_EQ(irons.size(), 1u);
    // A ball going straight up and down between the ceiling and the iron never comes back by itself.
    NewBall* caught = f.player()->mShootedBalls.front();
    const engine::Vector3 iron = irons.front()->transform()->position();
    caught->transform()->SetPosition({iron.x, iron.y + 1.5f, iron.z});
    caught->mRigibody->SetVelocity({0, 8});
    f.StepSeconds(15);
    ASSERT_EQ(bot->levelsPlayed(), 0) << "the ball is caught";
    ASSERT_FALSE(f.player()->mShootedBalls.empty());
    for (int i = 0; i < 60 * 30 && bot->levelsPlayed() == 0; ++i) f.Step(1);
    EXPECT_EQ(bot->ballsCalledDown(), 1);
    EXPECT_EQ(bot->levelsPlayed(), 1) << "the volley ended once the balls were called down";
}

}  // namespace
