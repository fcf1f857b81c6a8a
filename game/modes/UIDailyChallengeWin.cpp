#include "game/modes/UIDailyChallengeWin.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGameChallenge.h"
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
    // The rating prompt would be offered here once the rating layer is part of the game.
}

void UIDailyChallengeWin::RunReward() {
    mRunReward.Stop();
    mRunReward = StartCoroutine(RollReward());
}

engine::Routine UIDailyChallengeWin::RollReward() {
    while (mCurrentReward < mTargetReward) {
        ++mCurrentReward;
        if (mRewardText) mRewardText->text = RewardText(mCurrentReward);
        co_await engine::WaitForFixedUpdate{};
    }
}

void UIDailyChallengeWin::GetDoubleReward() {
    // A rewarded video raises the reward to DOUBLE_REWARD once the ad layer is part of the game; until
    // then the player is told that no video is available.
    if (UIControl* control = UIControl::gUIControl) control->ShowVideoUnavailable();
}

void UIDailyChallengeWin::GetReward() {
    UIControl* control = UIControl::gUIControl;
    if (mRewardTaken || !control || !control->uiDailyChallenge) return;
    mRewardTaken = true;
    const int reward = mTargetReward;
    afterJumpToCallback = [reward] {
        // A smart interstitial would show first once the ad layer is part of the game.
        DataUser::Instance()->AddCoins(reward);
        UIControl* ui = UIControl::gUIControl;
        if (!ui) return;
        ui->UpdateCionsState();
        if (ui->uiGameChallenge) ui->uiGameChallenge->GameGiveUp();
    };
    JumpTo(control->uiDailyChallenge);
}
