// The continue pop-up of a lost endless game: pay 30 coins to continue with the three rows from the
// losing one cleared, retry from the checkpoint, go home, or watch the gift video. Its buttons work
// from the end of its show until the first of them is pressed.
#pragma once

#include "engine/core/LifeToken.h"
#include "game/ui/UIFloatDialog.h"

class GameScreen;
class UIGiftIcon;

class UIContinue : public UIFloatDialog {
public:
    static constexpr int kContinuePrice = 30;

    bool mDialogButtonClickReady = false;
    UIGiftIcon* uiGiftIcon = nullptr;  // may be absent
    engine::Ref<GameScreen> game;      // the lost game, handed in as it opens

    void BeforeShow() override;
    void AfterShow() override;
    // Back goes home, as the home button does.
    void OnBackKey() override { BackHome(); }

    void Continue();
    void Retry();
    void BackHome();
    void FreeVideo();

private:
    // Keeps whatever action was set and runs next after it.
    void AppendAfterClose(Callback next);
};
