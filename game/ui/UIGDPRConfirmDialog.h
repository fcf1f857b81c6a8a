// The consent pop-up: the game's privacy text in a scroll view, and agree and disagree buttons that
// store the answer and close it. Once it has appeared it is marked as shown, so it comes only once;
// the stored consent decides how the ad networks built afterwards may personalise their ads.
#pragma once

#include "game/ui/UIFloatDialog.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

class UIGDPRConfirmDialog : public UIFloatDialog {
public:
    engine::ScrollRect* mScrollRect = nullptr;
    engine::Button* mDisagreeBtn = nullptr;
    engine::Button* mAgreeBtn = nullptr;

    // The text does not scroll until the pop-up is up; binds the buttons.
    void Awake() override;
    void AfterShow() override;
    void Agree();
    void Disagree();
};
