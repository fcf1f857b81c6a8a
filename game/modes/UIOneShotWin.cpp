/*
 * Shows the result of a one-shot level and adds its completion rate to a stored progress that pays
 * coins at the halfway mark and at the end. BeforeShow draws the progress as it stood, then
 * AfterShow has UpdateProgress store the new value, decide which rewards are due and start
 * ProgressAnimation, which pays them as the bar moves. When the bar has finished,
 * mDialogButtonClickReady lets one of the three leaving buttons through. The chosen action waits
 * in a callback until the dialog has closed or jumped, and runs after the interstitial call.
 */
#include "game/modes/UIOneShotWin.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/data/DataOneShot.h"
#include "game/data/DataUser.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/SmartInterstitial.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"
#include "services/AnalyticsManager.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Looked up afresh at each use and may be null, so callers test it, including the callbacks that
// run after this dialog has closed.
UIGameOneShot* UIOneShotWin::Game() {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameOneshot : nullptr;
}

// Pads to two digits: 7 becomes "07", while 12 and 100 stay as they are.
std::string UIOneShotWin::LevelKey(int levelNumber) {
    return (levelNumber <= 9 ? "0" : "") + std::to_string(levelNumber);
}

float UIOneShotWin::BarValue() const { return mProcess ? mProcess->sizeDelta().x : 0; }

// Turns a bar width back into points, so the label can follow the moving bar: half of the full
// width reads as half of mTargetScore, rounded to the nearest whole point.
int UIOneShotWin::BarPoints(float value) {
    return static_cast<int>(std::lround(value / mProcessTransformMaxLength * DataOneShot::mTargetScore));
}

std::string UIOneShotWin::BarText(int points) {
    return std::to_string(points) + " / " + std::to_string(DataOneShot::mTargetScore);
}

void UIOneShotWin::SetBar(float value) {
    if (mProcess) mProcess->SetSizeDelta({value, mProcess->sizeDelta().y});
    if (mProcessText) mProcessText->text = BarText(BarPoints(value));
}

void UIOneShotWin::BeforeShow() {
    UIGameOneShot* game = Game();
    if (mScoreText) mScoreText->text = std::to_string(game && game->mBoard ? game->mBoard->GetScore() : 0);
    if (mRateText) mRateText->text = RateText(game ? game->GetCompleteBrickRate() : 0);
    SetActive(mWatchAd, false);
    SetActive(mLockWatch, true);
    SetActive(mHalfReward, false);
    SetActive(mFullReward, false);
    DataOneShot* data = DataOneShot::Instance();
    // Progress already past halfway has had its half reward in an earlier game, so the mark is
    // shown as reached from the start.
    if (data->IsBeyondHalf()) SetActive(mHalfReward, true);
    // Still the progress without this game's rate, which UpdateProgress adds once the dialog is
    // up.
    SetBar(data->GetScoreProcessRate() * mProcessTransformMaxLength);
}

void UIOneShotWin::AfterShow() {
    UpdateProgress();
    if (mFireParticle) mFireParticle->Emit(mFireParticle->burstCount);
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}

void UIOneShotWin::UpdateProgress() {
    UIGameOneShot* game = Game();
    DataOneShot* data = DataOneShot::Instance();
    const int rate = game ? game->GetCompleteBrickRate() : 0;
    const int n = data->GetCurrentLevelIndex() + 1;
    AnalyticsManager::Instance()->OnEvent("OneShotCompleteRate", LevelKey(n), RateText(rate));
    engine::Debug::Log("OneShotCompleteRate " + LevelKey(n) + " = " + RateText(rate));
    // Read before the store is updated below, as this is where the bar starts from.
    const float from = data->GetScoreProcessRate() * mProcessTransformMaxLength;
    bool half = false;
    bool full = false;
    float to = 0;
    // Past halfway already, so just the full reward can still fall due. In each branch the
    // AddScoreIsBeyond test has to come before UpdateGainScoreProcess: it asks what adding the
    // rate would do, and afterwards the rate would count twice.
    if (data->IsBeyondHalf()) {
        full = data->AddScoreIsBeyondFull(rate);
        data->UpdateGainScoreProcess(rate);
        // A full bar is drawn to its end, whatever rate the store gives after the update.
        to = full ? mProcessTransformMaxLength : data->GetScoreProcessRate() * mProcessTransformMaxLength;
    } else if (data->AddScoreIsBeyondHalfAndFull(rate)) {
        // Doing better than ever must not cost progress: a game that passes both marks pays both.
        half = true;
        full = true;
        data->UpdateGainScoreProcess(rate);
        to = mProcessTransformMaxLength;
    } else {
        half = data->AddScoreIsBeyondHalf(rate);
        data->UpdateGainScoreProcess(rate);
        to = data->GetScoreProcessRate() * mProcessTransformMaxLength;
    }
    // A bar pushed past its end without paying starts again from empty: it never runs backwards.
    StartCoroutine(ProgressAnimation(to < from ? 0 : from, to, half, full));
}

engine::Routine UIOneShotWin::ProgressAnimation(float from, float to, bool half, bool full) {
    co_await engine::NextFrame{};
    float value = from;
    SetBar(value);
    bool halfPaid = false;
    for (;;) {
        // Tested before the end check below, so a bar that stops exactly at the middle still pays.
        // halfPaid keeps the later passes of the loop from paying again.
        if (half && !halfPaid && value >= mProcessTransformMaxLength / 2) {
            halfPaid = true;
            PayReward(true);
        }
        // When from and to are equal the loop leaves on its first pass without a step, and a full
        // reward that is due is still paid below.
        if (value >= to) break;
        value += BAR_STEP;
        SetBar(value);
        co_await engine::WaitForFixedUpdate{};
    }
    // The last step may pass the end by a little: the label says where the bar was going.
    if (mProcessText) mProcessText->text = BarText(BarPoints(to));
    if (full) PayReward(false);
    // Set after both payments, so that a button press let through by it cannot cut the bar short
    // and lose a reward.
    mDialogButtonClickReady = true;
}

void UIOneShotWin::PayReward(bool half) {
    SetActive(half ? mHalfReward : mFullReward, true);
    if (engine::TweenAnimation* anim = half ? mHalfAnimation : mFullAnimation) anim->DOPlayForward();
    SetActive(mWatchAd, true);
    SetActive(mLockWatch, false);
    // Remembered so that GetDoubleReward can pay the latest reward a second time.
    rewardCoin = half ? HALF_REWARD : FULL_REWARD;
    PayCoins(rewardCoin);
}

void UIOneShotWin::GetDoubleReward() {
    // The video may outlast the dialog, so the callback holds a Ref and does nothing if the dialog
    // is gone.
    engine::Ref<UIOneShotWin> self(this);
    WatchVideoToPay([self] {
        UIOneShotWin* dialog = self.Get();
        if (!dialog) return;
        // The button is locked again before the coins are paid, so one reward is not doubled twice
        // through it.
        SetActive(dialog->mLockWatch, true);
        SetActive(dialog->mWatchAd, false);
        dialog->PayCoins(dialog->rewardCoin);
    });
}

void UIOneShotWin::PayCoins(int coins) {
    // The balance changes first, because the displays refreshed below read it from the store.
    DataUser::Instance()->AddCoins(coins);
    if (UIGameOneShot* game = Game()) game->UpdateDataState();
    if (UIControl* control = UIControl::gUIControl) control->UpdateCionsState();
}

// Lets one press through and refuses the rest, so a second tap while the dialog is closing cannot
// start another action. Marking the game finished keeps the launcher from resuming when a pop-up
// signs out.
bool UIOneShotWin::TakeButtonPress() {
    if (!mDialogButtonClickReady) return false;
    if (UIGameOneShot* game = Game()) game->mFinishedGame = true;
    mDialogButtonClickReady = false;
    return true;
}

void UIOneShotWin::CloseThen(Callback afterClose) {
    // Put in place before Close, so that it is there when the closing ends. The new game starts
    // from here and not from the button itself.
    afterCloseCallback = [afterClose = std::move(afterClose)] {
        ShowSmartInterstitialAfterGame();
        afterClose();
    };
    Close(true);
}

void UIOneShotWin::Retry() {
    if (!TakeButtonPress()) return;
    CloseThen([] {
        if (UIGameOneShot* game = Game()) {
            // Gives up and restarts without UpdateLevelProcess, so the same level is played again.
            game->GameGiveUp();
            game->startNewGame();
        }
    });
}

void UIOneShotWin::NextLevel() {
    if (!TakeButtonPress()) return;
    CloseThen([] {
        if (UIGameOneShot* game = Game()) game->NextLevel();
    });
}

void UIOneShotWin::BackHome() {
    if (!TakeButtonPress()) return;
    UIControl* control = UIControl::gUIControl;
    UIDialog* home = control ? control->HomeScreen() : nullptr;
    if (!home) {
        // No home screen to go to: the next level starts here instead.
        CloseThen([] {
            if (UIGameOneShot* game = Game()) game->NextLevel();
        });
        return;
    }
    // Like CloseThen, but for a jump: the callback has to be set before JumpTo. GameBackHome then
    // clears the field and moves the stored index on, so the next visit starts the next level.
    afterJumpToCallback = [] {
        ShowSmartInterstitialAfterGame();
        if (UIGameOneShot* game = Game()) game->GameBackHome(false);
    };
    JumpTo(home);
}
