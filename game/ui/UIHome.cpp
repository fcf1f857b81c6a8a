/*
 * Refreshes the home screen before each show and sends the player on to the other screens. The
 * buttons for games and skins follow one pattern: check that the target exists and no son is set,
 * store the game mode where one applies, set the son, then close. The options pop-up opens over
 * home instead, so home is not closed for it.
 */
#include "game/ui/UIHome.h"

#include "ads/AdSdk.h"
#include "common/Define.h"
#include "engine/ui/Text.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/data/DataUser.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGame.h"
#include "game/modes/UIGameOneShot.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"
#include "game/ui/UISkin.h"
#include "services/AnalyticsManager.h"

// Shares the endless game's own wording, so both screens show the same text for a checkpoint.
std::string UIHome::CheckpointText(int checkpoint) { return UIGame::StartCheckpointText(checkpoint); }

void UIHome::BeforeShow() {
    if (mCheckpointText) mCheckpointText->text = CheckpointText(DataUser::Instance()->GetCheckPoint());
    // The badge stays while today's challenge is open.
    if (mDailyChallengeTip) mDailyChallengeTip->SetActive(DataCalendarChallenge::Instance()->GetTodayChallenge());
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}

void UIHome::DoClose() {
    // While a pop-up is still registered over home, the quit prompt is not requested.
    if (floatSonDialog.empty()) AdSdk::Instance()->ShowQuit();
}

void UIHome::ShowGame() {
    UIControl* control = UIControl::gUIControl;
    // A second press while home is already closing towards its son does nothing.
    if (!control || !control->uiGame || sonDialog) return;
    AnalyticsManager::Instance()->OnEvent("GameModePlayTimes", "PlayEndless");
    // The mode is set before home closes, because the pause and one-more-chance pop-ups choose
    // their actions by this shared value.
    control->mGameMode = static_cast<int>(GameMode::normal);
    SetSonDialog(control->uiGame);
    Close(true);
}

void UIHome::ShowDailyChallenge() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !control->uiDailyChallenge || sonDialog) return;
    control->mGameMode = static_cast<int>(GameMode::daily);
    SetSonDialog(control->uiDailyChallenge);
    Close(true);
}

void UIHome::ShowGameOneShot() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !control->uiGameOneshot || sonDialog) return;
    AnalyticsManager::Instance()->OnEvent("GameModePlayTimes", "PlayOneShot");
    // The one-shot game runs under the mode value named rotate; UIPause tests for the same value
    // when the player leaves.
    control->mGameMode = static_cast<int>(GameMode::rotate);
    SetSonDialog(control->uiGameOneshot);
    Close(true);
}

void UIHome::ShowSkin() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !control->uiSkin || sonDialog) return;
    // The skins shop is no game, so mGameMode keeps its last value.
    SetSonDialog(control->uiSkin);
    Close(true);
}

void UIHome::ShowOption() {
    if (UIControl* control = UIControl::gUIControl) control->ShowOption();
}

void UIHome::WatchAds() { WatchGiftVideo(); }
