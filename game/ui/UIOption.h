// The options pop-up: the sound and music switches, the aiming guide's switch (off by default), the
// how-to-play guide and sharing the game's link (a share that goes through says so, and the day's first pays the coin
// gift). The privacy button is never offered.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UIGiftIcon;

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class UIOption : public UIFloatDialog {
public:
    engine::Text* mTitle = nullptr;
    engine::Toggle* ToggleSound = nullptr;
    engine::Toggle* ToggleMusic = nullptr;
    engine::Toggle* ToggleAimGuide = nullptr;  // may be absent
    engine::GameObject* mGDPRBtn = nullptr;

    UIGiftIcon* uiGiftIcon = nullptr;  // may be absent

    void Start() override;
    void AfterShow() override;

    void ClickToggleSound(bool isOn);
    void ClickToggleMusic(bool isOn);
    void ClickToggleAimGuide(bool isOn);
    void HowToPlay();
    void Share();
    void ShowGDPR();
};
