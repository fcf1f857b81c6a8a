// The result pop-ups of the one-shot and daily games on an install that gets ads: every way out of
// them shows the smart interstitial, their "Coins x2" button pays once more after a video watched to
// its end (the video-unavailable tip when no video is ready), and the daily win brings the rating
// prompt when it is due.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ads/RateController.h"
#include "engine/core/LifeToken.h"
#include "engine/core/LocalDate.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Text.h"
#include "game/data/DataOneShot.h"
#include "game/data/DataUser.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIDailyChallengeLose.h"
#include "game/modes/UIDailyChallengeWin.h"
#include "game/modes/UIGameChallenge.h"
#include "game/modes/UIGameOneShot.h"
#include "game/modes/UIOneShotWin.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/UIHome.h"
#include "game/ui/UITipGuide.h"
#include "game/ui/UITipRate.h"
#include "game/ui/UITipVideoUnavailable.h"

namespace {

// Network settings under which admob has no video to offer, since its fill is 0. Passed in place
// of "{}", they leave the video buttons with nothing to show.
constexpr const char* kNoVideo = R"({"admob": {"video": {"fill": 0}}})";

// Pins today's date for as long as the object lives. The pin is global, so the destructor hands
// the date back; otherwise a later test would run on this one's day.
struct FixedToday {
    explicit FixedToday(engine::LocalDate today) { engine::LocalDate::SetToday(today); }
    ~FixedToday() { engine::LocalDate::SetToday(std::nullopt); }
};

int Coins() { return DataUser::Instance()->GetDataUser().coins; }

// A run of an install that gets ads, on home with the ad networks of `networks` ready.
struct AdsRun {
    // Declared before the fixture on purpose: members are built in order and destroyed in reverse,
    // so the date is pinned before the game starts and released after the game is gone.
    FixedToday today{{2019, 3, 15}};
    EndlessFixture f{EndlessFixture::StayHome{}};

    // Restarts with ads allowed, starts the networks in that run, then waits for home. Google
    // Test's ASSERT macros can't be used in a constructor, so a home that fails to show is
    // recorded and the run goes on.
    explicit AdsRun(const char* networks = "{}", const std::string& appOpts = "") {
        RestartWithAdsAllowed(f);
        StartAds(f, networks, appOpts);
        EXPECT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    }
    UIControl& control() const { return *f.control; }
    bool AdShowing() const { return engine::AdNetworks::Of(*f.scene).Showing() != nullptr; }
    // Goes from home to a screen and closes the guide if one opened over it. The two steps at the
    // end let the close finish before the caller clicks anything.
    void Enter(const char* homeButton, UIDialog* screen) {
        f.Click(control().uiHome, homeButton);
        EXPECT_TRUE(f.StepUntil([&] { return screen->IsShow(); }));
        if (UITipGuide* guide = control().uiGuide.Get()) guide->Close(false);
        f.Step(2);
    }

    // The one-shot result of a game of nine floors of one-hit bricks with target 100 that broke 20
    // of them, on a bar standing at 740: the game lifts it past its half, so the half reward is paid.
    UIOneShotWin* OneShotResult() {
        UIGameOneShot* game = control().uiGameOneshot;
        Enter("Content/ShowGameOneShot", game);
        // The layout is replaced under whatever level is current, so the index is read once the
        // mode is open.
        const int index = DataOneShot::Instance()->GetCurrentLevelIndex();
        std::string floors;
        // Joins nine rows of "1;1;1;1;1;1;1" with commas. The leading comma is left out for i = 0,
        // which gives 9 x 7 = 63 bricks, the 63 of the config below.
        for (int i = 0; i < 9; ++i) floors += std::string(i ? "," : "") + "1;1;1;1;1;1;1";
        control().mOneShotLevelTypes[index] = floors;
        // The same text serves as types and as values: each brick has type 1 and value 1, so one
        // hit breaks it.
        control().mOneShotLevelValues[index] = floors;
        control().mOneShotLevelConfigs[index] = "1,9,63,100";
        // The bar's standing and the three level entries are set before GameRetry, which lays the
        // level out again and so picks them up. Set afterwards, they would leave the level that
        // Enter opened on the board.
        DataOneShot::Instance()->mOneShot.mGainScore = 740;
        game->GameRetry();
        f.StepSeconds(1.0f);
        int broken = 0;
        for (int row = 0; row < 9 && broken < 20; ++row) {
            for (NewBrick* brick : game->mBoard->GetRowBricks(row)) {
                // Rows 0 and 1 give 14 hits and row 2 gives six more. Its seventh brick finds
                // broken at 20 and is spared, and the outer loop then stops.
                if (broken++ < 20) brick->BrickHit();
            }
        }
        f.Step(1);
        // The result is asked for directly, with 43 of the 63 bricks still standing. The wait is
        // for the buttons to be ready and not just for the pop-up to exist, so callers can click
        // at once.
        game->ShowOneShotWin();
        EXPECT_TRUE(
            f.StepUntil([&] { return game->uiOneShotWin && game->uiOneShotWin->mDialogButtonClickReady; }, 3600));
        return game->uiOneShotWin.Get();
    }
    // Reaches the daily game through the calendar. It waits for the calendar to be gone as well as
    // for the game to show, then closes a guide that may have opened over the game.
    UIGameChallenge* EnterDaily() {
        Enter("Content/ShowDailyChallenge", control().uiDailyChallenge);
        f.Click(control().uiDailyChallenge, "Content/PlayButton");
        UIGameChallenge* game = control().uiGameChallenge;
        EXPECT_TRUE(f.StepUntil([&] { return game->IsShow() && !control().uiDailyChallenge->IsShow(); }));
        if (UITipGuide* guide = control().uiGuide.Get()) guide->Close(false);
        f.Step(2);
        return game;
    }
    // Wins by calling GameWin, with no board played. The result is null if the pop-up did not
    // open, so callers check it before use.
    UIDailyChallengeWin* DailyWin() {
        UIGameChallenge* game = EnterDaily();
        game->GameWin();
        EXPECT_TRUE(f.StepUntil([&] { return game->uiDailyChallengeWin && game->uiDailyChallengeWin->IsShow(); }));
        f.StepSeconds(1.0f);
        return game->uiDailyChallengeWin.Get();
    }
    // Loses the way a run-out countdown does, by calling OneMoreChanceRanOut directly, so no
    // countdown has to be waited for.
    UIDailyChallengeLose* DailyLose() {
        UIGameChallenge* game = EnterDaily();
        game->OneMoreChanceRanOut();
        EXPECT_TRUE(f.StepUntil([&] { return game->uiDailyChallengeLose && game->uiDailyChallengeLose->IsShow(); }));
        f.StepSeconds(0.5f);
        return game->uiDailyChallengeLose.Get();
    }
};

// Each way out gets a run of its own, because an ad left on screen or a level already retried
// would spoil the next case.
TEST(ResultPopUpAdsTest, EveryWayOutOfTheResultPopUpsShowsTheSmartInterstitial) {
    struct Case {
        const char* way;
        std::function<UIDialog*(AdsRun&)> open;  // the pop-up, on its screen
        const char* button;
        std::function<UIDialog*(UIControl&)> next;  // the screen the way out leads to
    };
    auto oneShot = [](AdsRun& run) -> UIDialog* { return run.OneShotResult(); };
    auto win = [](AdsRun& run) -> UIDialog* { return run.DailyWin(); };
    auto lose = [](AdsRun& run) -> UIDialog* { return run.DailyLose(); };
    auto home = [](UIControl& c) -> UIDialog* { return c.uiHome; };
    auto oneShotGame = [](UIControl& c) -> UIDialog* { return c.uiGameOneshot; };
    auto calendar = [](UIControl& c) -> UIDialog* { return c.uiDailyChallenge; };
    auto dailyGame = [](UIControl& c) -> UIDialog* { return c.uiGameChallenge; };
    const Case cases[] = {
        {"one-shot retry", oneShot, "Panel/Retry", oneShotGame},
        {"one-shot next level", oneShot, "Panel/NextLevel", oneShotGame},
        {"one-shot home", oneShot, "Panel/BackHome", home},
        {"daily win collect", win, "Panel/GetReward", calendar},
        {"daily lose retry", lose, "Panel/Retry", dailyGame},
        {"daily lose quit", lose, "Panel/Quit", calendar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        AdsRun run;
        // Held by a Ref because closing may destroy the pop-up. The wait below accepts both an
        // emptied Ref and a pop-up that still exists but is hidden.
        const engine::Ref<UIDialog> popup(c.open(run));
        ASSERT_TRUE(popup);
        // Checked before the press, so that an ad seen afterwards can be put down to the way out
        // and not to the way in.
        ASSERT_FALSE(run.AdShowing());
        run.f.Click(popup.Get(), c.button);
        UIDialog* next = c.next(run.control());
        ASSERT_TRUE(run.f.StepUntil([&] { return (!popup || !popup->IsShow()) && next->IsShow(); }, 180));
        EXPECT_TRUE(run.f.StepUntil([&] { return run.AdShowing(); }, 60)) << "the smart interstitial follows";
    }
}

// Covers the one-shot and the daily pop-up, each with and without a video ready. The inner blocks
// end one run before the next starts, so two fixtures and two date pins don't overlap.
TEST(ResultPopUpAdsTest, CoinsTimesTwoPaysAgainAfterAWatchedVideoAndTellsWhenNoneIsReady) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "a video is ready" : "no video");
        {
            AdsRun run(ready ? "{}" : kNoVideo);
            UIOneShotWin* result = run.OneShotResult();
            ASSERT_NE(result, nullptr);
            ASSERT_TRUE(result->mWatchAd->activeSelf()) << "the half reward was paid";
            // Taken after the half reward was paid, so a watched video must add exactly one more
            // HALF_REWARD and an unavailable one nothing.
            const int coins = Coins();
            run.f.Click(result, "Panel/WatchAd");
            run.f.Step(2);
            EXPECT_EQ(run.control().uiVideoUnavailable.Get() != nullptr, !ready);
            if (ready) WatchAd(run.f, 6);
            EXPECT_EQ(Coins(), coins + (ready ? UIOneShotWin::HALF_REWARD : 0)) << "one-shot";
            // Once paid, the button gives way to its locked picture and can't pay a third time.
            // With no video it stays, so the player can try again.
            EXPECT_EQ(result->mWatchAd->activeSelf(), !ready);
            EXPECT_EQ(result->mLockWatch->activeSelf(), ready);
            EXPECT_EQ(run.control().uiGameOneshot->mCoin->text, std::to_string(Coins()));
        }
        {
            AdsRun run(ready ? "{}" : kNoVideo);
            UIDailyChallengeWin* win = run.DailyWin();
            ASSERT_NE(win, nullptr);
            run.f.Click(win, "Panel/DoubleReward");
            run.f.Step(2);
            EXPECT_EQ(run.control().uiVideoUnavailable.Get() != nullptr, !ready);
            if (ready) WatchAd(run.f, 6);
            // The daily pop-up is checked by the amount it counts up to: a watched video raises
            // that target from REWARD to DOUBLE_REWARD, and the running count must still reach it.
            const int target = ready ? UIDailyChallengeWin::DOUBLE_REWARD : UIDailyChallengeWin::REWARD;
            EXPECT_EQ(win->mTargetReward, target) << "daily";
            EXPECT_EQ(win->mDoubleRewardBtn->activeSelf(), !ready);
            EXPECT_EQ(win->mDisdoubleRewardBtn->activeSelf(), ready);
            EXPECT_TRUE(run.f.StepUntil([&] { return win->mCurrentReward == target; }, 600)) << "the roll goes on";
        }
    }
}

// The run has had one win, so "rate_pop=1" is due at once, "rate_pop=2" is not due yet, and
// "rate_pop=0" brings no prompt.
TEST(ResultPopUpAdsTest, TheDailyWinBringsTheRatingPromptWhenItIsDue) {
    struct Case {
        const char* appOpts;
        bool prompt;
    };
    for (const Case& c : {Case{"rate_pop=1", true}, Case{"rate_pop=2", false}, Case{"rate_pop=0", false}}) {
        SCOPED_TRACE(c.appOpts);
        AdsRun run("{}", c.appOpts);
        ASSERT_NE(run.DailyWin(), nullptr);
        EXPECT_EQ(run.control().uiRate.Get() != nullptr, c.prompt);
        // The count is 1 in all three cases, with or without a prompt on screen: it counts the
        // times the prompt was considered, not the times it was shown.
        EXPECT_EQ(RateController::Instance()->saveData.askedRateTime, 1) << "the win considered the prompt once";
    }
}

}  // namespace
