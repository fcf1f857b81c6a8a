// The pause pop-up over a game screen: resume, the sound and music switches, the how-to-play guide,
// and the ways out of the game. Only the endless game (type 1000) offers leaving for home with the
// board kept.
#pragma once

#include "engine/core/LifeToken.h"
#include "game/ui/UIFloatDialog.h"

class GameScreen;
class UIGiftIcon;

namespace engine {
class Toggle;
}

class UIPause : public UIFloatDialog {
public:
    static constexpr int kEndlessType = 1000;

    engine::Toggle* ToggleSound = nullptr;
    engine::Toggle* ToggleMusic = nullptr;
    engine::GameObject* mBackHomeBtn = nullptr;
    int mType = kEndlessType;

    UIGiftIcon* uiGiftIcon = nullptr;  // may be absent
    engine::Ref<GameScreen> game;      // the game it pauses, handed in as it opens

    void Start() override;
    void AfterShow() override;

    void SetType(int type);
    void ContinueGame();
    // Leaves the game keeping the endless board.
    void BackHome();
    // Leaves the game and drops its saved board.
    void Quit();
    void HowToPlay();
    void ClickToggleSound(bool isOn);
    void ClickToggleMusic(bool isOn);

private:
    void LeaveGame(bool saveProgress);
};
