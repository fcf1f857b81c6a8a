/*
 * Offers the ways on from a lost game and runs the chosen one after this pop-up has closed or
 * jumped. AfterShow arms the buttons; Continue, Retry and BackHome store their follow-up in a
 * callback, disarm the buttons and only then leave. The lost game is held through a Ref, so a
 * screen destroyed in the meantime is skipped.
 */
#include "game/ui/UIContinue.h"

#include "ads/RateController.h"
#include "engine/core/LifeToken.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/ui/GameScreen.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/SmartInterstitial.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"

void UIContinue::BeforeShow() {
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
    const GameScreen* lost = game.Get();
    // A game that is gone and a mode without a score look the same here: both texts go blank and
    // the question is shown.
    const std::optional<FinalScore> score = lost ? lost->LostGameScore() : std::nullopt;
    if (mScoreText) mScoreText->text = score ? std::to_string(score->score) : "";
    if (mBestText) mBestText->text = score ? std::to_string(score->best) : "";
    const bool newBest = score && score->newBest;
    if (mNewBest) mNewBest->SetActive(newBest);
    if (mQuestion) mQuestion->SetActive(!newBest);
}

void UIContinue::AfterShow() {
    mDialogButtonClickReady = true;
    // The rating prompt comes first when due; otherwise the mode may offer something of its own.
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    if (RateController::Instance()->IsShowRate()) {
        control->ShowRate();
    } else if (GameScreen* lost = game.Get()) {
        lost->OfferAfterLoss();
    }
}

void UIContinue::AppendAfterClose(Callback next) {
    // The earlier action moves into the new one, so A set first and B appended run as A, then B.
    // Only the earlier one may be empty; next is called unchecked.
    Callback before = std::move(afterCloseCallback);
    afterCloseCallback = [before = std::move(before), next = std::move(next)] {
        if (before) before();
        next();
    };
}

void UIContinue::Continue() {
    UIControl* control = UIControl::gUIControl;
    if (!mDialogButtonClickReady || !control) return;
    engine::Ref<UIContinue> self(this);
    // The buttons stay armed while the confirm pop-up is open, so not confirming leaves every
    // choice available; coins are taken only in this action.
    control->ShowPayConfirm("One  More  Chance!", kContinuePrice, [self] {
        UIContinue* dialog = self.Get();
        if (!dialog) return;
        DataUser::Instance()->ReduceCoins(kContinuePrice);
        // Captures the game's Ref rather than the dialog, so the follow-up does not need the
        // pop-up to outlive its close.
        dialog->AppendAfterClose([lost = dialog->game] {
            if (GameScreen* screen = lost.Get()) screen->GameContinue();
        });
        dialog->mDialogButtonClickReady = false;
        dialog->Close(true);
    });
}

void UIContinue::Retry() {
    if (!mDialogButtonClickReady) return;
    AppendAfterClose([lost = game] {
        ShowSmartInterstitialAfterGame();
        if (GameScreen* screen = lost.Get()) screen->GameRetry();
    });
    mDialogButtonClickReady = false;
    Close(true);
}

void UIContinue::BackHome() {
    UIControl* control = UIControl::gUIControl;
    if (!mDialogButtonClickReady || !control) return;
    // Replaces any jump action set before, where Retry appends to the close action; false means
    // the board is not kept.
    afterJumpToCallback = [lost = game] {
        ShowSmartInterstitialAfterGame();
        if (GameScreen* screen = lost.Get()) screen->GameBackHome(false);
    };
    mDialogButtonClickReady = false;
    JumpTo(control->HomeScreen());
}

void UIContinue::FreeVideo() { WatchGiftVideo(); }
