/*
 * Runs the countdown of a lost game and settles how it ends. The countdown starts once the pop-up
 * is up; if it runs out, the pop-up closes and LoseAction opens the next step for the current
 * mode. A paid video continues the game instead, stops the countdown and closes. Pop-ups opened
 * over this one hold the countdown through the sign-in and sign-out overrides.
 */
#include "game/ui/UIOneMoreChance.h"

#include <string>

#include "common/Define.h"
#include "engine/core/Application.h"
#include "engine/core/LifeToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/UIGame.h"
#include "game/modes/UIGameChallenge.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"
#include "services/AnalyticsManager.h"

void UIOneMoreChance::BeforeShow() {
    // Must match the tick constants: 250 ticks at 50 per second take the number from 5 to 0.
    mSeconds = 5;
    ShowSeconds();
    if (mRingImage) mRingImage->fillAmount = 1;
}

void UIOneMoreChance::AfterShow() { mCountDownTimeCoroutine = StartCoroutine(CountDownTime()); }

void UIOneMoreChance::ShowSeconds() {
    if (mCountDownTime) mCountDownTime->text = std::to_string(mSeconds);
}

engine::Routine UIOneMoreChance::CountDownTime() {
    // The full ring and the 5 stay for half a second before the first tick.
    co_await engine::WaitForSeconds{0.5f};
    for (int i = 0; i < kCountDownTicks;) {
        if (mRingImage) {
            // The ring shows what is left after this tick: 249/250 at i = 0, 125/250 at i = 124
            // and exactly 0 at i = 249.
            mRingImage->fillAmount = static_cast<float>(kCountDownTicks - 1 - i) / static_cast<float>(kCountDownTicks);
        }
        // The number drops on the last tick of each second: at i = 49 it becomes 4, at i = 249 it
        // becomes 0.
        if ((i + 1) % kTicksPerSecond == 0) {
            --mSeconds;
            ShowSeconds();
        }
        co_await engine::WaitForFixedUpdate{};
        // Held: look again every frame; the tick in hand counts once the hold ends.
        while (mPauseCountDownTime) co_await engine::NextFrame{};
        ++i;
    }
    // Set only once the time has run out, so closing after a paid video does not lead to the
    // losing step. DoAfterClose runs it when the close animation is over.
    afterCloseCallback = [] { LoseAction(); };
    Close(true);
}

void UIOneMoreChance::LoseAction() {
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    if (control->mGameMode == static_cast<int>(GameMode::normal)) control->ShowContinue();
    if (control->mGameMode == static_cast<int>(GameMode::daily)) control->ShowChallengeLose();
}

void UIOneMoreChance::SignInFloatSonDialog(UIFloatDialog* floatSon) {
    mPauseCountDownTime = true;
    UIFloatDialog::SignInFloatSonDialog(floatSon);
}

void UIOneMoreChance::SignOutFloatSonDialog(UIFloatDialog* floatSon) {
    UIFloatDialog::SignOutFloatSonDialog(floatSon);
    // With two pop-ups open over this one, closing the first keeps the hold; only an empty list
    // releases it.
    if (floatSonDialog.empty()) mPauseCountDownTime = false;
}

// Whether the video paid out, by mode: the endless and the daily game each have an event of their own.
void UIOneMoreChance::SendWatchVideoEvent(int gameMode, const std::string& paid) {
    if (gameMode == static_cast<int>(GameMode::normal)) {
        AnalyticsManager::Instance()->OnEvent("PlayOneMoreChanceWatchVideo", paid);
    } else if (gameMode == static_cast<int>(GameMode::daily)) {
        AnalyticsManager::Instance()->OnEvent("ChallengeOneMoreChanceWatchVideo", paid);
    }
}

void UIOneMoreChance::WatchVideo() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !engine::Application::isMobilePlatform) return;
    if (!CanWatchVideo()) {
        control->ShowVideoUnavailable();
        SendWatchVideoEvent(control->mGameMode, "false");
        return;
    }
    // The video may outlast this pop-up, so the callback holds a Ref. The game continues even when
    // the pop-up is gone, and only the last two steps need it.
    engine::Ref<UIOneMoreChance> self(this);
    control->ShowVideoToPay([self] {
        UIOneMoreChance* dialog = self.Get();
        UIControl* ui = UIControl::gUIControl;
        if (ui && ui->mGameMode == static_cast<int>(GameMode::normal) && ui->uiGame) ui->uiGame->GameContinue();
        if (ui && ui->mGameMode == static_cast<int>(GameMode::daily) && ui->uiGameChallenge) {
            ui->uiGameChallenge->GameContinue();
        }
        if (ui) SendWatchVideoEvent(ui->mGameMode, "true");
        if (!dialog) return;
        // Stopped before closing, or the countdown could still run out during the animation and
        // set the losing callback.
        dialog->mCountDownTimeCoroutine.Stop();
        dialog->Close(true);
    });
}
