/*
 * Offers the player who lost an endless game a paid continue, a retry or the way home. Each choice
 * queues its work on a dialog callback instead of running it at once, so the game screen acts
 * after this dialog has gone. The ready flag opens the buttons in AfterShow and shuts them once a
 * choice is final.
 */
#include "game/ui/UIContinue.h"

#include "ads/AdSdk.h"
#include "ads/RateController.h"
#include "engine/core/LifeToken.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/modes/UIGame.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"
#include "game/ui/UIHome.h"

namespace {

// The endless screen's end-of-game calls, safe once the screen is gone.
engine::Ref<UIGame> EndlessScreen() {
    UIControl* control = UIControl::gUIControl;
    return engine::Ref<UIGame>(control ? control->uiGame : nullptr);
}

}  // namespace

void UIContinue::BeforeShow() {
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}

void UIContinue::AfterShow() {
    // Set before the control check, so the buttons are enabled even when no prompt can be raised.
    mDialogButtonClickReady = true;
    // The rating prompt comes first when due; otherwise a game lost at floor 300 or below is offered
    // the one-shot levels.
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    if (RateController::Instance()->IsShowRate()) {
        control->ShowRate();
    } else if (control->uiGame && control->uiGame->GetCurrentFloor() <= kOneShotOfferFloor) {
        control->ShowTipOneShot();
    }
}

// Chains instead of replacing: a callback already stored runs first, then next. Next is called
// unchecked, so it must not be empty.
void UIContinue::AppendAfterClose(Callback next) {
    Callback before = std::move(afterCloseCallback);
    afterCloseCallback = [before = std::move(before), next = std::move(next)] {
        if (before) before();
        next();
    };
}

void UIContinue::Continue() {
    UIControl* control = UIControl::gUIControl;
    if (!mDialogButtonClickReady || !control) return;
    // The payment question can outlast this dialog, so its action checks the reference before it
    // charges anything.
    engine::Ref<UIContinue> self(this);
    control->ShowPayConfirm("One  More  Chance!", kContinuePrice, [self] {
        UIContinue* dialog = self.Get();
        if (!dialog) return;
        // The coins are taken in the confirm action, not when the question opens.
        DataUser::Instance()->ReduceCoins(kContinuePrice);
        engine::Ref<UIGame> game = EndlessScreen();
        dialog->AppendAfterClose([game] {
            if (UIGame* screen = game.Get()) screen->GameContinue();
        });
        // Cleared only after payment, so a player who leaves the question unpaid can still choose
        // retry or home.
        dialog->mDialogButtonClickReady = false;
        dialog->Close(true);
    });
}

void UIContinue::Retry() {
    if (!mDialogButtonClickReady) return;
    // The reference is taken now but checked after the close, when the screen may be gone; the
    // interstitial call is made either way.
    engine::Ref<UIGame> game = EndlessScreen();
    AppendAfterClose([game] {
        AdSdk::Instance()->ShowSmartInterstitial(DataStatistics::Instance()->playTimes());
        if (UIGame* screen = game.Get()) screen->GameRetry();
    });
    mDialogButtonClickReady = false;
    Close(true);
}

void UIContinue::BackHome() {
    UIControl* control = UIControl::gUIControl;
    if (!mDialogButtonClickReady || !control) return;
    engine::Ref<UIGame> game = EndlessScreen();
    // Leaving goes through JumpTo, so the work is stored in the jump callback and not in the
    // after-close one.
    afterJumpToCallback = [game] {
        AdSdk::Instance()->ShowSmartInterstitial(DataStatistics::Instance()->playTimes());
        if (UIGame* screen = game.Get()) screen->GameBackHome(false);
    };
    mDialogButtonClickReady = false;
    JumpTo(control->uiHome);
}

void UIContinue::FreeVideo() { WatchGiftVideo(); }
