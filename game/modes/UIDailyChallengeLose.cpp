/*
 * Both ways out of the lose pop-up leave their work in a callback for after the pop-up has gone,
 * and that callback doubles as the mark that the button was already pressed.
 */
#include "game/modes/UIDailyChallengeLose.h"

#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGameChallenge.h"
#include "game/ui/SmartInterstitial.h"
#include "game/ui/UIControl.h"

namespace {
UIGameChallenge* Game() {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameChallenge : nullptr;
}
}  // namespace

// Either way out shows the smart interstitial first.
void UIDailyChallengeLose::Retry() {
    if (afterCloseCallback) return;  // already closing: a second press does nothing
    afterCloseCallback = [] {
        ShowSmartInterstitialAfterGame();
        if (UIGameChallenge* game = Game()) game->GameRetry();
    };
    Close(true);
}

void UIDailyChallengeLose::Quit() {
    UIControl* control = UIControl::gUIControl;
    // Without a calendar to jump to, the press is dropped before the callback is set, so a later
    // press can still work.
    if (afterJumpToCallback || !control || !control->uiDailyChallenge) return;
    afterJumpToCallback = [] {
        ShowSmartInterstitialAfterGame();
        if (UIGameChallenge* game = Game()) game->GameGiveUp();
    };
    JumpTo(control->uiDailyChallenge);
}
