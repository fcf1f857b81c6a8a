// The consent pop-up: the game's privacy text in a scroll view, and agree and disagree buttons that
// store the answer, mark the question as asked (so it comes only once) and close it. The stored
// consent decides how the ad networks built afterwards may personalise their ads.
#pragma once

#include "common/Callback.h"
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
    Callback answered;  // run once the player has answered

    // The text does not scroll until the pop-up is up; binds the buttons.
    void Awake() override;
    void AfterShow() override;
    // The back key leaves the question open: only its buttons answer it.
    void DoClose() override {}
    void Agree();
    void Disagree();

private:
    void Answer(bool agree);
};
