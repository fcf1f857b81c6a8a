#include "game/modes/UIDailyChallengeLose.h"

#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGameChallenge.h"
#include "game/ui/UIControl.h"

namespace {
UIGameChallenge* Game() {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameChallenge : nullptr;
}
}  // namespace

// A smart interstitial would show before either way out once the ad layer is part of the game.
void UIDailyChallengeLose::Retry() {
    if (afterCloseCallback) return;  // already closing: a second press does nothing
    afterCloseCallback = [] {
        if (UIGameChallenge* game = Game()) game->GameRetry();
    };
    Close(true);
}

void UIDailyChallengeLose::Quit() {
    UIControl* control = UIControl::gUIControl;
    if (afterJumpToCallback || !control || !control->uiDailyChallenge) return;
    afterJumpToCallback = [] {
        if (UIGameChallenge* game = Game()) game->GameGiveUp();
    };
    JumpTo(control->uiDailyChallenge);
}
