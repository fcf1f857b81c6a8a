// The interface around the endless game as a player meets it, on the real scene: the start-up and
// loading screen, home, pausing and leaving, the lost game's countdown and continue pop-up, paying,
// the back key, the sound switches and the one-of-each rule of the pop-ups.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "ads/AdSdk.h"
#include "ads/RateController.h"
#include "engine/audio/AudioSource.h"
#include "engine/bus/Messenger.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/RemoteSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataSetting.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/modes/UITipOneShot.h"
#include "game/playfield/NewBrick.h"
#include "game/sound/AudioSourcePool.h"
#include "game/sound/Speaker.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/CurrentTopDialog.h"
#include "game/ui/UIContinue.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UIOption.h"
#include "game/ui/UIPause.h"
#include "game/ui/UITipGetGift.h"
#include "game/ui/UITipNoStars.h"
#include "game/ui/UITipPayConfirm.h"
#include "game/ui/UITipPropsGuide.h"
#include "game/ui/UITipRate.h"
#include "game/ui/UITipVideoOpen.h"
#include "game/ui/UITipVideoUnavailable.h"

using engine::PlayerPrefs;

namespace {

// A saved endless game of eight floors whose oldest floor holds two bricks, and `coins` coins: the
// resume move puts those bricks on the dead line, so the game is lost as soon as it opens.
void StoreLosingGame(EndlessFixture& f, int coins, int bestScore = 0) {
    // Eight rows of seven cells, where 0 is an empty cell. The row at index 0 is the oldest floor,
    // the one nearest the dead line.
    DataUser::Floors codes(8, std::vector<int>(7, 0));
    codes[0] = {1, 1, 0, 0, 0, 0, 0};
    codes[1] = {0, 0, 1, 0, 0, 0, 0};
    codes[3] = {0, 0, 0, 1, 0, 0, 0};
    PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{coins, bestScore, 3, codes}));
    // Values stored for an earlier board would not belong to these rows, so they are dropped with
    // it.
    PlayerPrefs::DeleteKey("BoardValues");
    PlayerPrefs::Save();
    // The save is written out first because the restarted run takes its board from the store.
    f.Restart();
    // A fixture made with StayHome stops at home after the restart, so the game is opened from
    // there; the other kind enters it unaided.
    if (!f.EntersGame()) {
        ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        f.EnterEndless();
    }
    // A failed ASSERT leaves this helper but not the test that called it, so a caller using the
    // countdown pop-up's pointer relies on this wait having succeeded.
    ASSERT_TRUE(f.StepUntil([&] { return static_cast<bool>(f.control->uiOneMoreChance); }, 120));
}

// Lets the countdown run out (no holds) until the continue pop-up is ready for a press.
UIContinue* WaitForContinue(EndlessFixture& f) {
    // The ready flag matters because a press before it is ignored. The result is null when no
    // continue pop-up came within the limit, and callers check for that.
    f.StepUntil([&] { return f.control->uiContinue && f.control->uiContinue->mDialogButtonClickReady; }, 600);
    return f.control->uiContinue.Get();
}

// Two progress values are followed: the controller's, which jumps from stage to stage, and the
// loading screen's, which climbs after it tick by tick and sets the time home opens.
TEST(ShellTest, StartUpRaisesTheProgressStepByStepAndHomeOpensAfterAHundredTicks) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    // The list starts with the value before the first step, so twelve steps give thirteen entries.
    // The second 100 at the end shows that the progress stays there.
    std::vector<int> progress{f.control->mLoadingProgress};
    for (int i = 0; i < 12; ++i) {
        f.Step(1);
        progress.push_back(f.control->mLoadingProgress);
    }
    EXPECT_EQ(progress, (std::vector<int>{0, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    EXPECT_EQ(UIControl::gUIControl, f.control);
    EXPECT_EQ(PlayerPrefs::GetString("DataStatistics"), R"({"isRated":false,"playtimes":0,"wintimes":0,"apptimes":1})");

    // The shown percentage climbs by one per tick and never passes the controller's.
    UILoadingScene* loading = f.control->uiLoadingScene;
    const std::int64_t firstTick = engine::Time::fixedTickCount;
    int shown = loading->mProgress;
    while (!f.HomeShown() && engine::Time::fixedTickCount - firstTick < 400) {
        f.Step(1);
        // The loading screen can be switched off a moment before home counts as shown; its label
        // is no longer followed from then on.
        if (!loading->gameObject()->activeSelf()) break;
        EXPECT_LE(loading->mProgress - shown, 2) << "at most one per tick, two ticks a frame at most";
        shown = loading->mProgress;
        EXPECT_EQ(loading->uiLoadingProgress->text, std::to_string(shown) + "%");
    }
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }, 60));
    // The controller is at 100 after eleven steps, but the shown number needs a tick for each
    // percent, so home can't open before tick 100.
    EXPECT_GE(engine::Time::fixedTickCount, 100);
    EXPECT_FALSE(f.game()->IsShow());
    EXPECT_EQ(f.control->uiHome->mCheckpointText->text, "") << "checkpoint 0: no checkpoint line";
    // The whole stored text is compared, so a new setting or a changed default has to be entered
    // here too.
    EXPECT_EQ(PlayerPrefs::GetString("DataSettingSave"), R"({"sound":true,"music":true,"aimGuide":false})");
    EXPECT_TRUE(Speaker::Instance()->mMusic->isPlaying()) << "home applies the stored music switch";
}

// Checkpoint 2 is the first that gets a line; 1 gives an empty text, and 12 shows that two digits
// fit the same wording.
TEST(ShellTest, HomeShowsTheCheckpointLineFromCheckpointTwo) {
    for (const auto& [checkpoint, line] :
         {std::pair{1, ""}, std::pair{2, "Level   2   Checkpoint"}, std::pair{12, "Level   12   Checkpoint"}}) {
        EndlessFixture f{EndlessFixture::StayHome{}};
        PlayerPrefs::SetString("CheckPoint", std::to_string(checkpoint));
        PlayerPrefs::Save();
        // The checkpoint is read from the store in a fresh run, so it is saved first and the game
        // restarted.
        f.Restart();
        ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        EXPECT_EQ(f.control->uiHome->mCheckpointText->text, line);
    }
}

TEST(ShellTest, HomeShowsTheCoinsAndTheBestScoreAndTheBalanceAnewAfterAGift) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{45, 17, 1, {}}));
    PlayerPrefs::Save();
    f.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    UIHome* home = f.control->uiHome;
    EXPECT_EQ(home->mCoinText->text, "45");
    EXPECT_EQ(home->mBestScoreText->text, "Best :  17");
    // The gift is paid when its tip opens, but home's label is brought up to date by the tip's OK
    // button: 45 + 10 = 55.
    f.control->ShowAdsGetGift();
    f.Step(30);
    f.Click(f.control->uiGetGiftAds.Get(), "Panel/OKBtn");
    EXPECT_EQ(home->mCoinText->text, "55") << "the gift's ten coins";
}

// One move is played, the game is left by BackHome, and the rows must be the same in three places:
// the board before leaving, the store, and the board after coming back.
TEST(ShellTest, LeavingThroughPauseKeepsTheBoardAndComingBackResumesItWithTheBanner) {
    EndlessFixture f;
    f.StepSeconds(0.6f);
    f.Drag(70);
    // The rows are copied only once the move has come to rest, as the board still changes while it
    // runs.
    ASSERT_TRUE(f.WaitForIdle());
    const DataUser::Floors rows = f.board()->mGrid.mBoardBrickList;

    f.Click(f.game(), "Hud/PauseButton");
    f.Step(1);
    ASSERT_TRUE(f.control->uiPause);
    EXPECT_TRUE(f.player()->mPause);
    EXPECT_TRUE(f.control->uiPause->mBackHomeBtn->activeSelf()) << "the endless game offers home with the board kept";
    f.Click(f.control->uiPause.Get(), "Panel/Buttons/BackHome");
    ASSERT_TRUE(f.StepUntil([&] { return f.control->uiHome->IsShow(); }, 180));
    EXPECT_FALSE(f.game()->IsShow());
    EXPECT_FALSE(f.control->uiPause);
    EXPECT_EQ(StoredUser().boardList, rows);

    // The count of restored rows is logged while the game opens, so the capture has to be in place
    // before entering.
    engine::LogCapture log;
    f.EnterEndless();
    EXPECT_TRUE(log.Contains("Last time boardList.Count = " + std::to_string(rows.size())));
    EXPECT_EQ(f.board()->mGrid.mBoardBrickList, rows);
    f.StepSeconds(0.9f);
    // By now the banner's tween may be running or already finished, and both are accepted; what
    // fails is a banner that was not started.
    EXPECT_TRUE(f.game()->mResumeChallengeAnim->tween()->IsPlaying() ||
                f.game()->mResumeChallengeAnim->tween()->IsComplete());
}

// The counterpart of leaving by BackHome: Quit empties the stored board, and the next game starts
// with 0 rows.
TEST(ShellTest, QuitFromPauseClearsTheSavedGame) {
    EndlessFixture f;
    f.StepSeconds(0.6f);
    // Makes sure there was a saved board to clear; without it the check after quitting would pass
    // for nothing.
    ASSERT_FALSE(StoredUser().boardList.empty());
    f.game()->PauseGame();
    f.Step(1);
    f.Click(f.control->uiPause.Get(), "Panel/Buttons/Quit");
    ASSERT_TRUE(f.StepUntil([&] { return f.control->uiHome->IsShow(); }, 180));
    EXPECT_TRUE(StoredUser().boardList.empty());
    engine::LogCapture log;
    f.EnterEndless();
    EXPECT_TRUE(log.Contains("Last time boardList.Count = 0"));
}

// Measures the countdown in fixed ticks rather than seconds. Each tick takes 1/250 off the ring,
// and the number changes every 50 ticks.
TEST(ShellTest, ALostGameCountsFiveToZeroOverTwoHundredFiftyTicksThenOffersToContinue) {
    EndlessFixture f;
    engine::LogCapture log;
    StoreLosingGame(f, 0);
    EXPECT_TRUE(log.Contains("GameOver!"));
    UIOneMoreChance* chance = f.control->uiOneMoreChance.Get();
    EXPECT_EQ(chance->mCountDownTime->text, "5");
    EXPECT_FLOAT_EQ(chance->mRingImage->fillAmount, 1);

    std::vector<std::int64_t> changes;
    std::string last = "5";
    float fill = 1;
    std::int64_t firstTick = -1;  // the tick the ring first left full: the countdown's tick 0
    // Five changes are expected and the loop allows six, so a number too many shows up as a wrong
    // count instead of being cut off.
    while (f.control->uiOneMoreChance && !f.control->uiContinue && changes.size() < 6) {
        f.Step(1);
        // The step may have closed the pop-up, and chance is a plain pointer, so the handle is
        // asked again before it is used.
        if (!f.control->uiOneMoreChance) break;
        fill = chance->mRingImage->fillAmount;
        if (firstTick < 0 && fill < 1) {
            firstTick = engine::Time::fixedTickCount;
            EXPECT_FLOAT_EQ(fill, 249.f / 250.f);
        }
        if (chance->mCountDownTime->text != last) {
            last = chance->mCountDownTime->text;
            changes.push_back(engine::Time::fixedTickCount);
        }
    }
    ASSERT_EQ(changes.size(), 5u) << "4, 3, 2, 1, 0";
    // With the ring's first drop as tick 0, the numbers change at ticks 49, 99, 149, 199 and 249.
    // At 249 all 250 parts of the ring are used up, which is why fill ends near 0.
    EXPECT_EQ(changes[0] - firstTick, 49) << "4 shows at tick 49";
    EXPECT_EQ(last, "0");
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 50);
    EXPECT_LT(fill, 0.01f);
    UIContinue* next = WaitForContinue(f);
    ASSERT_NE(next, nullptr) << "the expired countdown opens the continue pop-up";
    EXPECT_FALSE(f.control->uiOneMoreChance);
    EXPECT_TRUE(f.player()->mPause);
}

// The game scores 8. A former best of 0 or 7 is beaten, 8 is only equalled and so is no new best,
// and 20 stays as it is.
TEST(ShellTest, TheContinuePopUpShowsTheScoreAndTheBestAndANewBestOnlyWhenThisGameSetIt) {
    struct Case {
        int bestBefore;
        const char* best;
        bool newBest;
    };
    // The saved game is lost at floor 8, as it resumes.
    for (const Case& c : {Case{0, "8", true}, Case{7, "8", true}, Case{8, "8", false}, Case{20, "20", false}}) {
        SCOPED_TRACE(c.bestBefore);
        EndlessFixture f;
        StoreLosingGame(f, 0, c.bestBefore);
        UIContinue* popup = WaitForContinue(f);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->mScoreText->text, "8");
        EXPECT_EQ(popup->mBestText->text, c.best);
        EXPECT_EQ(popup->mNewBest->activeSelf(), c.newBest);
        // The new-best sign and the question share the pop-up by turns: exactly one of them is
        // visible.
        EXPECT_EQ(popup->mQuestion->activeSelf(), !c.newBest);
        EXPECT_EQ(StoredUser().bestScore, std::stoi(c.best));
    }
}

// The tip opened by the countdown's own video button sets its pause flag, and closing the tip
// clears it again.
TEST(ShellTest, TheCountdownHoldsWhileTheVideoTipIsOpenOverIt) {
    EndlessFixture f;
    StoreLosingGame(f, 0);
    f.StepSeconds(1.0f);
    UIOneMoreChance* chance = f.control->uiOneMoreChance.Get();
    const std::string before = chance->mCountDownTime->text;
    f.Click(chance, "Panel/WatchVideo");  // no video can be shown: the unavailable tip opens
    f.Step(1);
    ASSERT_TRUE(f.control->uiVideoUnavailable);
    EXPECT_TRUE(chance->mPauseCountDownTime);
    // Longer than the whole five-to-zero count, so a countdown that went on running would have
    // expired and closed by now.
    f.StepSeconds(8);
    EXPECT_EQ(chance->mCountDownTime->text, before);
    EXPECT_TRUE(f.control->uiOneMoreChance);
    f.Click(f.control->uiVideoUnavailable.Get(), "Panel/OK");
    EXPECT_FALSE(chance->mPauseCountDownTime);
    EXPECT_NE(WaitForContinue(f), nullptr) << "the countdown goes on after the tip";
}

// The pause must not depend on which dialog the tip registered with. The number and the ring are
// compared here, since they show whether time really stands still.
TEST(ShellTest, TheCountdownHoldsUnderAPopUpThatRegisteredWithAnotherDialog) {
    EndlessFixture f;
    StoreLosingGame(f, 0);
    f.StepSeconds(1.0f);
    UIOneMoreChance* chance = f.control->uiOneMoreChance.Get();
    // As after a pop-up opened over the game closes while the countdown runs: the game is the top
    // dialog again, and the tip opened next registers with it, not with the countdown.
    CurrentTopDialog::Instance()->mCurrentTopDialog = f.game();
    f.Click(chance, "Panel/WatchVideo");
    f.Step(1);
    ASSERT_TRUE(f.control->uiVideoUnavailable);
    const std::string before = chance->mCountDownTime->text;
    // The ring changes with each tick while the number holds for 50, so the ring reveals even a
    // short slip.
    const float fill = chance->mRingImage->fillAmount;
    f.StepSeconds(5);
    EXPECT_EQ(chance->mCountDownTime->text, before);
    EXPECT_FLOAT_EQ(chance->mRingImage->fillAmount, fill);
    ASSERT_TRUE(f.control->uiOneMoreChance);
    f.Click(f.control->uiVideoUnavailable.Get(), "Panel/OK");
    // With the second spent before the tip this makes about half of the countdown, enough to see
    // the ring fall without the pop-up expiring.
    f.StepSeconds(1.5f);
    EXPECT_LT(chance->mRingImage->fillAmount, fill) << "the countdown goes on after the tip";
}

// Starts with 40 coins so that one payment of 30 leaves 10, while a second could not be covered.
TEST(ShellTest, PayingThirtyCoinsContinuesWithTheThreeRowsFromTheLosingOneCleared) {
    EndlessFixture f;
    StoreLosingGame(f, 40);
    UIContinue* choice = WaitForContinue(f);
    ASSERT_NE(choice, nullptr);
    f.Click(choice, "Panel/Continue");
    f.Step(1);
    UITipPayConfirm* pay = f.control->uiPayConfirm.Get();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->mGoodsDesc->text, "One  More  Chance!");
    EXPECT_EQ(pay->mPriceText->text, "30");
    f.Click(pay, "Panel/PayConfirm");
    // Pressed again on purpose, with no step between: the second press must not charge anything.
    f.Click(pay, "Panel/PayConfirm");
    ASSERT_TRUE(f.StepUntil([&] { return !f.control->uiContinue; }, 120));
    f.Step(2);
    EXPECT_EQ(StoredUser().coins, 10) << "paid once";
    // -1 means that no lost game is pending. The losing row was index 0, so the three rows cleared
    // from there are 0, 1 and 2.
    EXPECT_EQ(f.game()->gameOverFloorIndex, -1);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(f.board()->GetRowBricks(row).empty()) << row;
    EXPECT_FALSE(f.board()->GetRowBricks(3).empty()) << "the fourth row stays";
    EXPECT_FALSE(f.player()->mPause) << "play goes on";
    EXPECT_EQ(f.game()->mCoin->text, "10");
}

// 29 coins is one short of the price of 30. The tip comes on top, and the payment and continue
// pop-ups stay open beneath it with the game still lost at row 0.
TEST(ShellTest, PayingWithTooFewCoinsOpensTheNotEnoughTipAndPaysNothing) {
    EndlessFixture f;
    StoreLosingGame(f, 29);
    UIContinue* choice = WaitForContinue(f);
    ASSERT_NE(choice, nullptr);
    choice->Continue();
    f.Step(1);
    f.Click(f.control->uiPayConfirm.Get(), "Panel/PayConfirm");
    f.Step(30);
    EXPECT_TRUE(f.control->uiNoStars);
    EXPECT_TRUE(f.control->uiPayConfirm) << "the payment pop-up stays";
    EXPECT_TRUE(f.control->uiContinue);
    EXPECT_EQ(StoredUser().coins, 29);
    EXPECT_EQ(f.game()->gameOverFloorIndex, 0);
}

// Two guards are tested: presses before the pop-up is ready are ignored, and after the first
// accepted press the others are too.
TEST(ShellTest, RetryActsOnceAndOnlyOnceThePopUpHasShown) {
    EndlessFixture f;
    StoreLosingGame(f, 0);
    // Waits for the pop-up to exist and not for it to be ready, as WaitForContinue would; the
    // early press needs the time in between.
    f.StepUntil([&] { return static_cast<bool>(f.control->uiContinue); }, 600);
    UIContinue* choice = f.control->uiContinue.Get();
    ASSERT_NE(choice, nullptr);
    ASSERT_FALSE(choice->mDialogButtonClickReady);
    f.Click(choice, "Panel/Retry");
    f.Step(1);
    EXPECT_TRUE(f.control->uiContinue) << "a press before the pop-up has shown does nothing";
    ASSERT_TRUE(f.StepUntil([&] { return choice->mDialogButtonClickReady; }, 120));
    engine::LogCapture log;
    f.Click(choice, "Panel/Retry");
    f.Click(choice, "Panel/Retry");
    // The three presses come without a step between them, so the pop-up is still there to receive
    // them and only its own guard can hold back the last two.
    f.Click(choice, "Panel/BackHome");
    ASSERT_TRUE(f.StepUntil([&] { return !f.control->uiContinue; }, 120));
    f.Step(2);
    EXPECT_EQ(log.Count("Last time boardList.Count = 0"), 1) << "one new game";
    EXPECT_TRUE(f.game()->IsShow()) << "the home press after retry did nothing";
    EXPECT_EQ(f.game()->gameOverFloorIndex, -1);
    EXPECT_EQ(f.board()->mCurrentFloorIndex, 0);
    // A new game starts with one ball at floor 0, which tells it from the lost one being carried
    // on.
    EXPECT_EQ(f.game()->mCurrentBallsNum, 1);
}

// Walks the back key through the screens in turn: home, a pop-up over home, the game, the pause
// pop-up, the countdown, and the offer lying over the continue pop-up.
TEST(ShellTest, TheBackKeyClosesTheTopPopUpPausesTheGameAndTakesTheLostGamesWayOut) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.BackKey();
    EXPECT_TRUE(f.control->uiHome->IsShow()) << "home never closes on the back key";
    f.Click(f.control->uiHome, "Content/ShowOption");
    f.Step(30);
    ASSERT_TRUE(f.control->uiOption);
    f.BackKey();
    f.Step(40);
    EXPECT_FALSE(f.control->uiOption) << "the pop-up closes";
    EXPECT_TRUE(f.control->uiHome->IsShow());

    f.EnterEndless();
    f.Step(30);
    f.BackKey();
    ASSERT_TRUE(f.control->uiPause) << "in a game the back key pauses";
    // Gives the pause pop-up time to finish opening before the next back key.
    f.Step(40);
    f.BackKey();
    f.Step(40);
    EXPECT_FALSE(f.control->uiPause) << "and on the pause pop-up it resumes";
    EXPECT_FALSE(f.player()->mPause);
    EXPECT_TRUE(f.game()->IsShow());

    // Restarts the run with a lost board, so nothing from the pausing above carries over into the
    // countdown part.
    StoreLosingGame(f, 0);
    f.Step(40);
    f.BackKey();
    f.StepSeconds(1.5f);  // the countdown alone would run for four more seconds
    EXPECT_FALSE(f.control->uiOneMoreChance);
    EXPECT_TRUE(f.control->uiContinue) << "back declines the countdown: the lost game goes on to its next step";
    EXPECT_EQ(f.game()->gameOverFloorIndex, 0);

    StoreLosingGame(f, 40);
    ASSERT_NE(WaitForContinue(f), nullptr);
    // Started after the lost game was resumed, because resuming logs a row count too and would be
    // taken for a retry.
    engine::LogCapture log;
    f.StepSeconds(1);
    ASSERT_TRUE(f.game()->uiTipOneShot) << "the one-shot offer comes over the continue pop-up";
    f.BackKey();
    f.StepSeconds(1);
    EXPECT_FALSE(f.game()->uiTipOneShot) << "the back key closes the offer first";
    EXPECT_TRUE(f.control->uiContinue);
    // With the offer gone the continue pop-up is on top again, and this second press is the one
    // that leads home.
    f.BackKey();
    f.StepSeconds(1);
    EXPECT_FALSE(f.control->uiContinue) << "the back key takes the continue pop-up's way home";
    EXPECT_FALSE(f.control->uiPayConfirm);
    EXPECT_FALSE(log.Contains("Last time boardList.Count")) << "without retrying";
    EXPECT_EQ(StoredUser().coins, 40) << "or paying";
    // Home must come up with the lost game's screen closed. A board left live beneath it could
    // raise game over again.
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }, 300));
    EXPECT_FALSE(f.game()->IsShow()) << "no lost board is left live";
    EXPECT_FALSE(f.control->uiOneMoreChance) << "and game over does not come back";
}

// Checks the switches at both ends: in the stored text and in what the pool and the music really
// do, first at once and then in a new run.
TEST(ShellTest, TheSoundAndMusicSwitchesAreStoredAndObeyed) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.control->ShowOption();
    f.Step(30);
    UIOption* options = f.control->uiOption.Get();
    ASSERT_TRUE(options->ToggleSound->isOn());
    // With effects on, two quick clicks play on two sources of the pool.
    AudioSourcePool* pool = AudioSourcePool::Instance();
    pool->PlaySound("hit_brick.wav");
    pool->PlaySound("hit_brick.wav");
    // The first sound is still playing when the second is asked for, so the pool needs another
    // source for it.
    ASSERT_EQ(pool->mAudioSourceList.size(), 2u);
    for (engine::AudioSource* source : pool->mAudioSourceList) EXPECT_TRUE(source->isPlaying());
    {
        engine::LogCapture log;
        // A file that doesn't exist serves as a probe: the log names it when the pool tries to
        // load it and is silent when the switch stops the request earlier.
        pool->PlaySound("missing.wav");
        EXPECT_TRUE(log.Contains("missing.wav")) << "with effects on the pool loads what it is asked for";
    }
    options->ToggleSound->OnPointerClick(engine::PointerEventData{});
    options->ToggleMusic->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(PlayerPrefs::GetString("DataSettingSave"), R"({"sound":false,"music":false,"aimGuide":false})");
    Speaker* speaker = Speaker::Instance();
    EXPECT_FALSE(speaker->mSoundIsOn);
    EXPECT_TRUE(speaker->mMusic->isPaused()) << "the music pauses";

    // Silent clicks: the pool does not even look for the file.
    {
        engine::LogCapture log;
        pool->PlaySound("missing.wav");
        EXPECT_FALSE(log.Contains("missing.wav"));
    }
    f.Click(options, "Panel/HowToPlay");
    // The button press just made asks for no new source while effects are off, so the pool keeps
    // its two.
    EXPECT_EQ(pool->mAudioSourceList.size(), 2u);

    f.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    EXPECT_FALSE(Speaker::Instance()->mMusic->isPlaying()) << "the stored switch holds in the next run";
    f.control->ShowOption();
    f.Step(30);
    // The reopened pop-up has to show the stored state, off, so that the tap below turns the music
    // on.
    EXPECT_FALSE(f.control->uiOption->ToggleSound->isOn());
    f.control->uiOption->ToggleMusic->OnPointerClick(engine::PointerEventData{});
    EXPECT_TRUE(Speaker::Instance()->mMusic->isPlaying()) << "on again: the music resumes";
}

// The sprite the icon beside a switch shows.
const engine::Sprite* RowIcon(const engine::Toggle* toggle) {
    // The icon is looked up beside the switch, under their common parent. A row without one gives
    // null, which fails the comparison instead of crashing the test.
    const engine::Transform* icon = toggle->transform()->parent()->Find("Icon");
    return icon ? icon->gameObject()->GetComponent<engine::Image>()->sprite : nullptr;
}

// Runs through two switches, two pop-ups and two stored states, eight openings in all, and
// compares the icon as it opens and again after a tap.
TEST(ShellTest, TheSoundAndMusicSwitchesIconsShowTheSwitchAsItStandsInOptionsAndPause) {
    EndlessFixture f;
    struct Switch {
        const char* name;
        const engine::Sprite* on;
        const engine::Sprite* off;
        std::function<void(bool)> store;
        std::function<engine::Toggle*(UIOption*)> inOptions;
        std::function<engine::Toggle*(UIPause*)> inPause;
    };
    const Switch switches[] = {
        {"sound", engine::Sprite::Load("Textures/Icons/icon_sound_on"),
         engine::Sprite::Load("Textures/Icons/icon_sound_off"),
         [](bool on) { DataSetting::Instance()->SetGameSound(on); }, [](UIOption* d) { return d->ToggleSound; },
         [](UIPause* d) { return d->ToggleSound; }},
        {"music", engine::Sprite::Load("Textures/Icons/icon_music_on"),
         engine::Sprite::Load("Textures/Icons/icon_music_off"),
         [](bool on) { DataSetting::Instance()->SetGameMusic(on); }, [](UIOption* d) { return d->ToggleMusic; },
         [](UIPause* d) { return d->ToggleMusic; }},
    };
    UIControl* c = f.control;
    for (const Switch& s : switches) {
        // If both names gave the same sprite, the icon checks below could not tell on from off.
        ASSERT_NE(s.on, s.off) << s.name;
        for (const bool inPause : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (inPause ? " in pause" : " in options"));
            for (const bool stored : {true, false}) {
                // The setting is stored before the pop-up opens, so the icon has to follow the
                // stored value and not the state left by the tap in the round before.
                s.store(stored);
                UIFloatDialog* dialog = nullptr;
                engine::Toggle* toggle = nullptr;
                if (inPause) {
                    c->ShowPause(UIPause::kEndlessType);
                    f.Step(30);
                    dialog = c->uiPause.Get();
                    ASSERT_NE(dialog, nullptr);
                    toggle = s.inPause(c->uiPause.Get());
                } else {
                    c->ShowOption();
                    f.Step(30);
                    dialog = c->uiOption.Get();
                    ASSERT_NE(dialog, nullptr);
                    toggle = s.inOptions(c->uiOption.Get());
                }
                EXPECT_EQ(RowIcon(toggle), stored ? s.on : s.off) << "as the pop-up opens";
                toggle->OnPointerClick(engine::PointerEventData{});
                EXPECT_EQ(RowIcon(toggle), stored ? s.off : s.on) << "after a tap";
                // The pop-up must be gone before the next round, since a request for one that is
                // still open is ignored.
                dialog->Close(false);
                f.Step(2);
            }
        }
    }
}

// The guide starts switched off, unlike sound and music. After the restart both the stored setting
// and the reopened switch are checked.
TEST(ShellTest, TheAimingGuideIsOffUntilItsSwitchTurnsItOnAndStaysOnInTheNextRun) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.control->ShowOption();
    f.Step(30);
    UIOption* options = f.control->uiOption.Get();
    ASSERT_NE(options->ToggleAimGuide, nullptr);
    EXPECT_FALSE(options->ToggleAimGuide->isOn());
    EXPECT_FALSE(DataSetting::Instance()->GetAimGuide());
    options->ToggleAimGuide->OnPointerClick(engine::PointerEventData{});
    // Only aimGuide has changed in the stored text; sound and music keep their values when it is
    // saved.
    EXPECT_EQ(PlayerPrefs::GetString("DataSettingSave"), R"({"sound":true,"music":true,"aimGuide":true})");

    f.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    EXPECT_TRUE(DataSetting::Instance()->GetAimGuide());
    f.control->ShowOption();
    f.Step(30);
    EXPECT_TRUE(f.control->uiOption->ToggleAimGuide->isOn());
}

// Each pop-up has a handle in the controller that is set while it is open and empty after it
// closed. A new pop-up type can be added to the table with its opener and its handle.
TEST(ShellTest, EachPopUpOpensOnceAtATimeAndAfreshAfterItClosed) {
    EndlessFixture f;
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<UIFloatDialog*()> handle;
    };
    UIControl* c = f.control;
    const Case cases[] = {
        {"UIOption", [c] { c->ShowOption(); }, [c] { return c->uiOption.Get(); }},
        {"UIPause", [c] { c->ShowPause(UIPause::kEndlessType); }, [c] { return c->uiPause.Get(); }},
        {"UIContinue", [c] { c->ShowContinue(); }, [c] { return c->uiContinue.Get(); }},
        {"UITipNoStars", [c] { c->ShowNoStars(); }, [c] { return c->uiNoStars.Get(); }},
        {"UITipGuide", [c] { c->ShowGuide(); }, [c] { return c->uiGuide.Get(); }},
        {"UITipPropsGuide", [c] { c->ShowPropsGuide("Faker"); }, [c] { return c->uiPropsGuide.Get(); }},
        {"UITipPayConfirm", [c] { c->ShowPayConfirm("x", 1, nullptr); }, [c] { return c->uiPayConfirm.Get(); }},
        {"UITipVideoUnavailable", [c] { c->ShowVideoUnavailable(); }, [c] { return c->uiVideoUnavailable.Get(); }},
        {"UITipGetGift", [c] { c->ShowAdsGetGift(); }, [c] { return c->uiGetGiftAds.Get(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Read before opening, because the gift tip pays as it opens and the second request must
        // not pay again.
        const int coins = StoredUser().coins;
        k.open();
        UIFloatDialog* first = k.handle();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), k.name);
        k.open();
        EXPECT_EQ(k.handle(), first) << "a second request is ignored";
        int open = 0;
        // The handle alone would not reveal a second copy, so the dialogs under the canvas are
        // counted by name as well.
        for (UIFloatDialog* d : c->canvas->gameObject()->GetComponentsInChildren<UIFloatDialog>()) {
            open += d->name() == k.name;
        }
        EXPECT_EQ(open, 1);
        if (std::string(k.name) == "UITipGetGift") {
            EXPECT_EQ(StoredUser().coins, coins + 10) << "one gift, once";
        }
        first->Close(false);
        // The closed pop-up's handle is read after a step, which gives the close time to take
        // effect.
        f.Step(1);
        EXPECT_EQ(k.handle(), nullptr) << "a closed pop-up reads empty";
        k.open();
        ASSERT_NE(k.handle(), nullptr) << "and opens afresh";
        k.handle()->Close(false);
        f.Step(1);
    }
}

// Takes the highest sorting order found on the game screen and requires each drawable of the pause
// pop-up to lie above it; an equal order is not enough.
TEST(ShellTest, PopUpsDrawOverEverythingOfTheGameScreen) {
    EndlessFixture f;
    int top = 0;
    for (engine::Drawable* d : f.game()->gameObject()->GetComponentsInChildren<engine::Drawable>(true)) {
        top = std::max(top, d->sortingOrder);
    }
    f.game()->PauseGame();
    const auto drawn = f.control->uiPause->gameObject()->GetComponentsInChildren<engine::Drawable>(true);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(drawn.empty());
    for (engine::Drawable* d : drawn) EXPECT_GT(d->sortingOrder, top) << d->gameObject()->name();
}

TEST(ShellTest, TheGiftTipAndTheItemGuideShowWhatTheyAreGiven) {
    EndlessFixture f;
    const int before = StoredUser().coins;
    // Sent by hand, so no ad network is needed: the message alone makes the game pay 10 coins and
    // open the gift tip.
    engine::Messenger::Broadcast(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE);  // a finished gift video
    EXPECT_EQ(StoredUser().coins, before + 10);
    UITipGetGift* gift = f.control->uiGetGiftAds.Get();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->mTipsNum->text, "+10");
    EXPECT_EQ(gift->mTipsDesc->text, "Congratulations!\nGet Gift!");
    // An amount of 0 turns the tip into its "come back tomorrow" form, without the bulb and with
    // the other text.
    gift->SetGiftText(0);
    EXPECT_FALSE(gift->mGiftBulb->activeSelf());
    EXPECT_EQ(gift->mTipsDesc->text, "You have already solved it.\nCome back tomorrow!");
    const int coins = StoredUser().coins;
    // The label is blanked first, so that the number read after OK can only have been written by
    // the refresh.
    f.game()->mCoin->text = "";
    f.Click(gift, "Panel/OKBtn");
    EXPECT_EQ(f.game()->mCoin->text, std::to_string(coins)) << "OK refreshes the coin displays";

    // The second value is the index of the one picture that should be visible: "DoubleLife" gives
    // 1, so only the middle one of the three is active.
    for (const auto& [type, shown] : {std::pair{"AddBall", 0}, std::pair{"DoubleLife", 1}, std::pair{"Faker", 2}}) {
        f.control->ShowPropsGuide(type);
        UITipPropsGuide* guide = f.control->uiPropsGuide.Get();
        ASSERT_NE(guide, nullptr);
        const engine::GameObject* pictures[] = {guide->mAddBall, guide->mDoubleLife, guide->mFaker};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->activeSelf(), i == shown) << type << " " << i;
        // An unknown type must leave the picture chosen before it, so the expected index stays the
        // same.
        guide->Init("Other");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pictures[i]->activeSelf(), i == shown) << "any other type changes nothing";
        guide->Close(false);
        f.Step(1);
    }
}

// The first power-up is bought to the end, with the game paused until the payment pop-up closes;
// the second is opened just to compare its text and its price of 20.
TEST(ShellTest, ThePowerUpsAreSoldThroughThePaymentPopUp) {
    EndlessFixture f;
    f.StepSeconds(0.6f);
    const int coins = StoredUser().coins;
    f.game()->BricksCutRow();
    f.Step(1);
    UITipPayConfirm* pay = f.control->uiPayConfirm.Get();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->mGoodsDesc->text, "Break  Bottom  Bricks!");
    EXPECT_EQ(pay->mPrice, 10);
    EXPECT_TRUE(f.player()->mPause);
    f.Click(pay, "Panel/PayConfirm");
    ASSERT_TRUE(f.StepUntil([&] { return !f.control->uiPayConfirm; }, 120));
    EXPECT_EQ(StoredUser().coins, coins - 10);
    EXPECT_TRUE(f.board()->GetRowBricks(0).empty()) << "the bottom row broke";
    EXPECT_FALSE(f.player()->mPause);

    f.game()->BricksCutValue();
    f.Step(1);
    EXPECT_EQ(f.control->uiPayConfirm->mGoodsDesc->text, "Halve  Bricks  Level!");
    EXPECT_EQ(f.control->uiPayConfirm->mPrice, 20);
}

TEST(ShellTest, TheContinuePopUpsFreeVideoPaysTheGiftOnlyWhenWatchedToTheEnd) {
    EndlessFixture f;
    // Stored before StoreLosingGame restarts the game, so that the new run already finds ads
    // allowed; the networks are then started in that run.
    testsupport::StoreAdsAllowed();
    StoreLosingGame(f, 0);
    StartAds(f, R"({"admob": {"video": {"duration": 2}}})");
    UIContinue* choice = WaitForContinue(f);
    ASSERT_NE(choice, nullptr);
    f.Click(choice, "Panel/FreeVideo");
    f.Step(1);
    EXPECT_TRUE(f.control->uiVideoOpen);
    WatchAd(f, 1);  // closed early
    EXPECT_EQ(StoredUser().coins, 0);
    EXPECT_FALSE(f.control->uiGetGiftAds);
    ASSERT_TRUE(f.control->uiVideoOpen) << "an unpaid video leaves its tip to the player";
    f.control->uiVideoOpen->Close(false);
    // The next video has to be ready before the button is pressed again, or the press would open
    // the unavailable tip.
    f.StepSeconds(1);  // the video reloads

    f.Click(choice, "Panel/FreeVideo");
    f.Step(1);
    WatchAd(f, 2.1f);
    EXPECT_TRUE(f.control->uiGetGiftAds);
    // A paid video closes its own tip, unlike the one broken off above.
    EXPECT_FALSE(f.control->uiVideoOpen);
    EXPECT_EQ(StoredUser().coins, 10);
}

// Tries the countdown's button and then the continue pop-up's. Both must answer with the tip, and
// no ad may appear.
TEST(ShellTest, WithNoFillEveryVideoButtonOpensTheVideoUnavailableTip) {
    EndlessFixture f;
    testsupport::StoreAdsAllowed();
    StoreLosingGame(f, 0);
    StartAds(f, R"({"admob": {"video": {"fill": 0}}})");
    f.Click(f.control->uiOneMoreChance.Get(), "Panel/WatchVideo");
    f.Step(1);
    EXPECT_TRUE(f.control->uiVideoUnavailable);
    EXPECT_FALSE(f.control->uiVideoOpen);
    // Closing the tip lets the countdown run on to the continue pop-up and makes sure that the tip
    // found later is a new one.
    f.Click(f.control->uiVideoUnavailable.Get(), "Panel/OK");
    UIContinue* choice = WaitForContinue(f);
    ASSERT_NE(choice, nullptr);
    f.Click(choice, "Panel/FreeVideo");
    f.Step(1);
    EXPECT_TRUE(f.control->uiVideoUnavailable);
    EXPECT_EQ(engine::AdNetworks::Of(*f.scene).Showing(), nullptr);
}

// The finished video is the same kind as the gift video, but here it buys the continue: no gift
// tip opens, and gameOverFloorIndex returns to -1.
TEST(ShellTest, AVideoWatchedInTheCountdownContinuesTheGame) {
    EndlessFixture f;
    testsupport::StoreAdsAllowed();
    StoreLosingGame(f, 0);
    StartAds(f, R"({"admob": {"video": {"duration": 1}}})");
    f.Click(f.control->uiOneMoreChance.Get(), "Panel/WatchVideo");
    f.Step(1);
    // A little longer than the 1-second video, so it counts as watched to its end.
    WatchAd(f, 1.1f);
    f.StepSeconds(1.5f);
    EXPECT_FALSE(f.control->uiOneMoreChance);
    EXPECT_FALSE(f.control->uiContinue);
    EXPECT_FALSE(f.control->uiGetGiftAds) << "the video paid for the continue, not for a gift";
    EXPECT_EQ(f.game()->gameOverFloorIndex, -1);
}

// A lost game that comes to the continue pop-up with the rating prompt due at its first consideration.
void LoseWithTheRatingPromptDue(EndlessFixture& f) {
    // The order matters: the permission is stored before the restart in StoreLosingGame, and the
    // rating option is given before the continue pop-up opens, which is when the prompt is
    // considered.
    testsupport::StoreAdsAllowed();
    StoreLosingGame(f, 0);
    StartAds(f, "{}", "rate_pop=1");
    ASSERT_NE(WaitForContinue(f), nullptr);
}

// Two stars and five stars both pay 5 coins and mark the game as rated; only the five-star answer
// goes on to the store page.
TEST(ShellTest, TheRatingPromptComesWithTheContinuePopUpAndPaysFiveCoinsForAnyStar) {
    engine::Application::headless = true;  // the store page is not really opened
    struct Case {
        int star;
        bool storeOpened;
    };
    for (const Case& c : {Case{2, false}, Case{5, true}}) {
        SCOPED_TRACE(c.star);
        EndlessFixture f;
        LoseWithTheRatingPromptDue(f);
        f.Step(1);
        UITipRate* rate = f.control->uiRate.Get();
        ASSERT_NE(rate, nullptr);
        ASSERT_TRUE(rate->init);
        // The last opened link outlives a test, so a known other address is put there first. The
        // two-star case then can't find a store link left from before.
        engine::LinkOpener::Open("https://example.org/before");
        auto* star = rate->transform()->Find("Panel/Stars/Star" + std::to_string(c.star));
        ASSERT_NE(star, nullptr);
        // The switch is pressed directly, without a screen position; the next test covers real
        // taps.
        star->gameObject()->GetComponent<engine::Toggle>()->OnPointerClick(engine::PointerEventData{});
        f.StepSeconds(1);
        EXPECT_FALSE(f.control->uiRate);
        EXPECT_EQ(StoredUser().coins, 5);
        EXPECT_TRUE(RateController::Instance()->rated());
        EXPECT_EQ(engine::LinkOpener::LastOpened() == "market://details?id=org.brickfall.game", c.storeOpened);
    }
}

// A tap on the third star's tile rates the game with three stars: the question gives way to the thanks
// with the first three stars lit, a second tap changes nothing, and the prompt closes a moment later.
TEST(ShellTest, ARatingSaysThankYouWithTheStarsLitUpToTheOneTappedBeforeThePromptCloses) {
    EndlessFixture f;
    LoseWithTheRatingPromptDue(f);
    f.StepSeconds(1);
    UITipRate* rate = f.control->uiRate.Get();
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(rate->mThanks, nullptr);
    EXPECT_FALSE(rate->mThanks->activeInHierarchy());
    EXPECT_TRUE(rate->mAsk->activeInHierarchy());

    // Near a corner of the tile, off the star's own picture.
    const auto tap = [&](int star) {
        // Stars are numbered from 1 and the list from 0, so star 3 is entry 2.
        engine::Transform* tile = rate->mStars[static_cast<std::size_t>(star - 1)]->transform();
        const engine::Rect r = tile->rect();
        // The point at 92 percent of the width and height lies just inside the tile's corner. It
        // is carried from the tile to the world and then to the screen, because scripted input
        // takes screen positions.
        const engine::Vector2 world = tile->TransformPoint({r.x + r.width * 0.92f, r.y + r.height * 0.92f});
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        engine::ScriptedInput::Press({at.x, at.y});
        // The press and the release have to fall in different frames to be read as a tap.
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::Release();
        f.Step(3);
    };
    tap(3);
    EXPECT_TRUE(rate->answered());
    EXPECT_TRUE(rate->mThanks->activeInHierarchy());
    EXPECT_FALSE(rate->mAsk->activeInHierarchy());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->mStars[static_cast<std::size_t>(i)]->isOn(), i < 3) << "star " << i + 1;
    // Made while the thanks is showing. The answer is already given, so the fifth star must stay
    // dark and no second payment may come.
    tap(5);
    EXPECT_EQ(StoredUser().coins, UITipRate::kRateCoins) << "one answer, paid once";
    EXPECT_FALSE(rate->mStars[4]->isOn());
    EXPECT_TRUE(f.control->uiRate) << "the thanks shows before the prompt goes";
    f.StepSeconds(1);
    EXPECT_FALSE(f.control->uiRate);
    EXPECT_TRUE(RateController::Instance()->rated());
}

// Dismissing counts as an answer: the game is marked as rated, so the prompt is not due again, but
// no coins are paid.
TEST(ShellTest, TheBackKeyDismissesTheRatingPromptForGoodWithoutCoins) {
    EndlessFixture f;
    LoseWithTheRatingPromptDue(f);
    f.StepSeconds(0.5f);
    ASSERT_TRUE(f.control->uiRate);
    f.BackKey();
    f.StepSeconds(1);
    EXPECT_FALSE(f.control->uiRate);
    EXPECT_EQ(StoredUser().coins, 0);
    EXPECT_TRUE(RateController::Instance()->rated());
    EXPECT_FALSE(RateController::Instance()->IsShowRate());
}

// Init needs all five stars. Given four it leaves init false and connects none of them, so
// switching one on has no effect on the rating.
TEST(ShellTest, ARatingPromptWithoutFiveStarsBindsNone) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    engine::GameObject* go = f.scene->CreateGameObject("Rate");
    auto* rate = go->AddComponent<UITipRate>();
    for (int i = 0; i < 4; ++i) {
        rate->mStars.push_back(f.scene->CreateGameObject("Star")->AddComponent<engine::Toggle>());
        // Set without notifying, so that preparing the stars can't be mistaken for a player's
        // answer.
        rate->mStars.back()->SetIsOnWithoutNotify(false);
    }
    rate->Init();
    EXPECT_FALSE(rate->init);
    rate->mStars[3]->SetIsOn(true);
    EXPECT_FALSE(RateController::Instance()->rated());
}

// The bot has 40 coins and continuing costs 30, so it could pay; the test shows that it retries
// instead.
TEST(ShellTest, TheSelfPlayingBotLetsTheCountdownRunOutAndRetriesWithoutPaying) {
    EndlessFixture f;
    StoreLosingGame(f, 40);
    auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    // Shorter than the five-to-zero countdown, so the pop-up must still be open if the bot leaves
    // it alone.
    f.StepSeconds(3);
    EXPECT_TRUE(f.control->uiOneMoreChance) << "the bot waits out the countdown";
    ASSERT_TRUE(f.StepUntil([&] { return bot->retries() == 1; }, 900));
    f.StepSeconds(1);
    EXPECT_FALSE(f.control->uiContinue);
    EXPECT_EQ(StoredUser().coins, 40) << "it never pays";
    EXPECT_EQ(f.game()->gameOverFloorIndex, -1);
    // The bot goes on playing during the second just stepped, so the new game may already be one
    // floor up.
    EXPECT_LE(f.board()->mCurrentFloorIndex, 1) << "a fresh game";
}

// Retrying comes after the video: by the first retry the bot must have watched exactly one and
// received its 10 coins.
TEST(ShellTest, TheSelfPlayingBotWatchesTheFreeVideoToItsEndWhenOneIsReady) {
    EndlessFixture f;
    testsupport::StoreAdsAllowed();
    StoreLosingGame(f, 0);
    StartAds(f, R"({"admob": {"video": {"duration": 1}}})");
    auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    ASSERT_TRUE(f.StepUntil([&] { return bot->retries() == 1; }, 1500));
    EXPECT_EQ(bot->videosWatched(), 1);
    EXPECT_EQ(StoredUser().coins, 10) << "the gift of the video watched to its end";
}

}  // namespace

namespace {

// Leaves a lost game by way of the offer that lies over the continue pop-up. Everything belonging
// to the lost game has to close, and its board must not stay in the store to be resumed.
TEST(ShellTest, TheOneShotOfferOverTheContinuePopUpOpensTheModeAndLeavesTheLostGameUnsaved) {
    EndlessFixture f;
    StoreLosingGame(f, 40);
    ASSERT_NE(WaitForContinue(f), nullptr);
    f.StepSeconds(1);
    UITipOneShot* offer = f.game()->uiTipOneShot.Get();
    ASSERT_NE(offer, nullptr) << "a game lost at floor 300 or below is offered the one-shot levels";
    f.Click(offer, "Panel/TryNow");
    ASSERT_TRUE(f.StepUntil([&] { return f.control->uiGameOneshot->IsShow(); }, 300));
    f.StepSeconds(1);
    // The controller reports the one-shot mode under the name rotate.
    EXPECT_EQ(f.control->ActiveMode(), GameMode::rotate);
    EXPECT_FALSE(f.control->uiContinue) << "the pop-ups over the lost game close";
    EXPECT_FALSE(f.game()->uiTipOneShot);
    EXPECT_FALSE(f.game()->IsShow());
    EXPECT_TRUE(StoredUser().boardList.empty()) << "the lost game is not kept";
    EXPECT_EQ(f.control->uiGameOneshot->mPlayer->mBallsNumText->text, "x100");
    // The visible screen alone would not prove that the mode started, so the ball count and the
    // bricks on its board are checked too.
    EXPECT_FALSE(f.control->uiGameOneshot->mBoard->mGrid.mAllBricks.empty()) << "the first level is laid out";
}

}  // namespace
