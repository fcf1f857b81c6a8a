#include "game/ui/UIHome.h"

#include "common/Define.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/UIGame.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"
#include "game/ui/UISkin.h"

std::string UIHome::CheckpointText(int checkpoint) { return UIGame::StartCheckpointText(checkpoint); }

void UIHome::BeforeShow() {
    if (mCheckpointText) mCheckpointText->text = CheckpointText(DataUser::Instance()->GetCheckPoint());
}

void UIHome::ShowGame() {
    UIControl* control = UIControl::gUIControl;
    // A second press while home is already closing towards its son does nothing.
    if (!control || !control->uiGame || sonDialog) return;
    control->mGameMode = static_cast<int>(GameMode::normal);
    SetSonDialog(control->uiGame);
    Close(true);
}

void UIHome::ShowSkin() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !control->uiSkin || sonDialog) return;
    SetSonDialog(control->uiSkin);
    Close(true);
}

void UIHome::ShowOption() {
    if (UIControl* control = UIControl::gUIControl) control->ShowOption();
}

void UIHome::WatchAds() { WatchGiftVideo(); }
