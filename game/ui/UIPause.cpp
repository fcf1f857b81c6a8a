/*
 * Resumes a paused game or leaves it by a route that depends on the game mode. Each way out stores
 * the final step in afterJumpToCallback and then jumps; DoCloseToJump runs that step after the
 * jump itself. The stored callback also marks that leaving has begun. The game screens are held as
 * Refs, because the step runs only after the pop-up has animated out.
 */
#include "game/ui/UIPause.h"

#include "ads/AdSdk.h"
#include "common/Define.h"
#include "engine/core/LifeToken.h"
#include "game/data/DataStatistics.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGame.h"
#include "game/modes/UIGameChallenge.h"
#include "game/modes/UIGameOneShot.h"
#include "game/sound/Speaker.h"
#include "game/ui/SoundToggles.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"
#include "game/ui/UIHome.h"

void UIPause::Start() {
    BindSoundToggles(
        ToggleSound, ToggleMusic, [this](bool isOn) { ClickToggleSound(isOn); },
        [this](bool isOn) { ClickToggleMusic(isOn); });
}

void UIPause::SetType(int type) {
    mType = type;
    // In the other modes Quit is the way out, since there is no endless board to keep.
    if (mBackHomeBtn) mBackHomeBtn->SetActive(type == kEndlessType);
}

void UIPause::ContinueGame() { Close(true); }

void UIPause::BackHome() { LeaveGame(true); }

void UIPause::Quit() { LeaveGame(false); }

// Leaving a one-shot level in any way moves the player on to the next level; a daily game is left
// for the calendar.
void UIPause::LeaveGame(bool saveProgress) {
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    if (afterJumpToCallback) return;  // already on its way out: a second press does nothing
    // saveProgress plays no part here: BackHome and Quit do the same in a one-shot game. This
    // route also asks for no interstitial of its own.
    if (control->mGameMode == static_cast<int>(GameMode::rotate) && control->uiGameOneshot) {
        engine::Ref<UIGameOneShot> oneShot(control->uiGameOneshot);
        afterJumpToCallback = [oneShot] {
            if (UIGameOneShot* screen = oneShot.Get()) screen->GameBackHome();
        };
        JumpTo(control->uiHome);
        return;
    }
    // The calendar is the target, so it must exist as well as the game. Here too saveProgress is
    // not used: the daily game is given up either way.
    if (control->mGameMode == static_cast<int>(GameMode::daily) && control->uiGameChallenge &&
        control->uiDailyChallenge) {
        engine::Ref<UIGameChallenge> daily(control->uiGameChallenge);
        afterJumpToCallback = [daily] {
            AdSdk::Instance()->ShowSmartInterstitial(DataStatistics::Instance()->playTimes());
            if (UIGameChallenge* screen = daily.Get()) screen->GameGiveUp();
        };
        JumpTo(control->uiDailyChallenge);
        return;
    }
    // Returns before the callback is set, so a press that leads nowhere does not block a later
    // one.
    if (control->mGameMode != static_cast<int>(GameMode::normal) || !control->uiGame) return;
    engine::Ref<UIGame> game(control->uiGame);
    // saveProgress is copied into the callback because LeaveGame has long returned when it runs.
    // It is true from BackHome and false from Quit.
    afterJumpToCallback = [game, saveProgress] {
        AdSdk::Instance()->ShowSmartInterstitial(DataStatistics::Instance()->playTimes());
        if (UIGame* screen = game.Get()) screen->GameBackHome(saveProgress);
    };
    JumpTo(control->uiHome);
}

void UIPause::HowToPlay() {
    if (UIControl* control = UIControl::gUIControl) control->ShowGuide();
}

void UIPause::ClickToggleSound(bool isOn) { Speaker::Instance()->SetGameSound(isOn); }

void UIPause::ClickToggleMusic(bool isOn) {
    if (UIControl* control = UIControl::gUIControl) control->ControlGameMusic(isOn);
}

void UIPause::AfterShow() {
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}
