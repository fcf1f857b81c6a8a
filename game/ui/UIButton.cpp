#include "game/ui/UIButton.h"

void UIButton::Awake() {
    engine::Button::Awake();
    if (mAudioName.empty()) mAudioName = "btn_click.mp3";
}
