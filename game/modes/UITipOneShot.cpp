#include "game/modes/UITipOneShot.h"

#include "common/Define.h"
#include "engine/core/Log.h"
#include "game/modes/UIGame.h"
#include "game/ui/UIControl.h"
#include "services/AnalyticsManager.h"

void UITipOneShot::TryNow() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !control->uiGameOneshot) return;
    // The endless game is left, unsaved, before the jump opens the one-shot screen: that screen starts
    // its level as it opens, and it must start it in its own mode, with the endless bricks already
    // reporting to their own board.
    if (control->uiGame) control->uiGame->GameBackHome(false);
    control->OpenGameMode(GameMode::rotate, [this](UIDialog& oneShot) { JumpTo(&oneShot); });
    AnalyticsManager::Instance()->OnEvent("JumpToGameOneShot", "Yes");
    engine::Debug::Log("JumpToGameOneShot Yes");
}

void UITipOneShot::NotNow() {
    Close(true);
    AnalyticsManager::Instance()->OnEvent("JumpToGameOneShot", "No");
    engine::Debug::Log("JumpToGameOneShot No");
}
