#include "game/ui/UIHome.h"

#include <utility>

#include "ads/AdSdk.h"
#include "common/Define.h"
#include "engine/ui/Text.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/data/DataUser.h"
#include "game/ui/GameScore.h"
#include "game/ui/GameScreen.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"
#include "game/ui/UISkin.h"
#include "services/AnalyticsManager.h"

std::string UIHome::CheckpointText(int checkpoint) {
    return checkpoint > 1 ? "Level   " + std::to_string(checkpoint) + "   Checkpoint" : "";
}

void UIHome::BeforeShow() {
    DataUser* user = DataUser::Instance();
    if (mCheckpointText) mCheckpointText->text = CheckpointText(user->GetCheckPoint());
    if (mBestScoreText) mBestScoreText->text = BestScoreText(user->GetDataUser().bestScore);
    UpdateCoins();
    // The badge stays while today's challenge is open.
    if (mDailyChallengeTip) mDailyChallengeTip->SetActive(DataCalendarChallenge::Instance()->GetTodayChallenge());
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}

void UIHome::UpdateCoins() {
    if (mCoinText) mCoinText->text = std::to_string(DataUser::Instance()->GetDataUser().coins);
}

void UIHome::DoClose() {
    // While a pop-up is still registered over home, the quit prompt is not requested.
    if (floatSonDialog.empty()) AdSdk::Instance()->ShowQuit();
}

void UIHome::ShowGame() { OpenGameMode(GameMode::normal); }

void UIHome::ShowDailyChallenge() { OpenGameMode(GameMode::daily); }

void UIHome::ShowGameOneShot() { OpenGameMode(GameMode::rotate); }

void UIHome::OpenGameMode(GameMode mode) {
    UIControl* control = UIControl::gUIControl;
    // A second press while home is already closing towards its son does nothing.
    if (!control || sonDialog) return;
    GameScreen* game = control->GameScreenOf(mode);
    const std::string event = game ? game->PlayTimesEvent() : std::string();
    control->OpenGameMode(mode, [this, &event](UIDialog& entry) {
        if (!event.empty()) AnalyticsManager::Instance()->OnEvent("GameModePlayTimes", event);
        // Home closing before it has finished opening hands what waits for that to the mode's screen.
        if (afterShowCallback) entry.afterShowCallback = std::move(afterShowCallback);
        SetSonDialog(&entry);
        Close(true);
    });
}

void UIHome::ShowSkin() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !control->uiSkin || sonDialog) return;
    SetSonDialog(control->uiSkin);
    // The shop takes over at once: home closes without its fade.
    Close(false);
}

void UIHome::ShowOption() {
    if (UIControl* control = UIControl::gUIControl) control->ShowOption();
}

void UIHome::WatchAds() { WatchGiftVideo(); }
