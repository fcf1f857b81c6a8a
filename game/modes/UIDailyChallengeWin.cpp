/*
 * Rolls the coin reward up on screen and pays it on the way back to the calendar. Start sets the
 * target, AfterShow begins the roll, and a watched video raises the target and lets the roll go
 * on. GetReward pays from mTargetReward, not from the number on show.
 */
#include "game/modes/UIDailyChallengeWin.h"

#include "ads/RateController.h"
#include "engine/core/LifeToken.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGameChallenge.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/SmartInterstitial.h"
#include "game/ui/UIControl.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void UIDailyChallengeWin::Start() {
    mCurrentReward = 0;
    mTargetReward = REWARD;
    if (mRewardText) mRewardText->text = RewardText(mCurrentReward);
}

void UIDailyChallengeWin::SetData(int score) {
    if (mScoreText) mScoreText->text = std::to_string(score);
}

void UIDailyChallengeWin::BeforeShow() {
    SetActive(mDoubleRewardBtn, true);
    SetActive(mDisdoubleRewardBtn, false);
}

void UIDailyChallengeWin::AfterShow() {
    if (mParticle) mParticle->Emit(mParticle->burstCount);
    RunReward();
    if (!RateController::Instance()->IsShowRate()) return;
    if (UIControl* control = UIControl::gUIControl) control->ShowRate();
}

void UIDailyChallengeWin::RunReward() {
    // A roll still running is stopped first; two at once would add two coins per step.
    mRunReward.Stop();
    mRunReward = StartCoroutine(RollReward());
}

engine::Routine UIDailyChallengeWin::RollReward() {
    // The count goes on from where it stands: a target raised to 50 while 12 is showing rolls from
    // 12, with no return to zero.
    while (mCurrentReward < mTargetReward) {
        ++mCurrentReward;
        if (mRewardText) mRewardText->text = RewardText(mCurrentReward);
        co_await engine::WaitForFixedUpdate{};
    }
}

void UIDailyChallengeWin::GetDoubleReward() {
    engine::Ref<UIDailyChallengeWin> self(this);
    WatchVideoToPay([self] {
        UIDailyChallengeWin* dialog = self.Get();
        if (!dialog) return;
        SetActive(dialog->mDoubleRewardBtn, false);
        SetActive(dialog->mDisdoubleRewardBtn, true);
        dialog->mTargetReward = DOUBLE_REWARD;
        dialog->RunReward();
    });
}

void UIDailyChallengeWin::GetReward() {
    UIControl* control = UIControl::gUIControl;
    // The taken mark is set after these checks, so a press that finds no calendar does not use up
    // the reward.
    if (mRewardTaken || !control || !control->uiDailyChallenge) return;
    mRewardTaken = true;
    // The amount, 25 or 50, is copied at the press, so the callback needs nothing from this dialog
    // when it runs.
    const int reward = mTargetReward;
    afterJumpToCallback = [reward] {
        ShowSmartInterstitialAfterGame();
        DataUser::Instance()->AddCoins(reward);
        UIControl* ui = UIControl::gUIControl;
        if (!ui) return;
        ui->UpdateCionsState();
        if (ui->uiGameChallenge) ui->uiGameChallenge->GameGiveUp();
    };
    JumpTo(control->uiDailyChallenge);
}
