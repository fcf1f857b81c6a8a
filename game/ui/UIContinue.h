// The continue pop-up of a lost endless game: it shows the game's score and the best score (and says
// so when this game set a new best), and offers to pay 30 coins to continue with the three rows from
// the losing one cleared, retry from the checkpoint, go home, or watch the gift video. Its buttons
// work from the end of its show until the first of them is pressed.
#pragma once

#include "engine/core/LifeToken.h"
#include "game/ui/UIFloatDialog.h"

class GameScreen;
class UIGiftIcon;

namespace engine {
class Text;
}

class UIContinue : public UIFloatDialog {
public:
    static constexpr int kContinuePrice = 30;

    bool mDialogButtonClickReady = false;
    UIGiftIcon* uiGiftIcon = nullptr;  // may be absent
    engine::Ref<GameScreen> game;      // the lost game, handed in as it opens
    // The game's score and the best; "New best!" stands in for the question when this game set it.
    engine::Text* mScoreText = nullptr;
    engine::Text* mBestText = nullptr;
    engine::GameObject* mNewBest = nullptr;
    engine::GameObject* mQuestion = nullptr;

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
