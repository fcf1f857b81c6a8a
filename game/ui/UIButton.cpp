/*
 * Adds a sound to the click handling of the engine's button.
 */
#include "game/ui/UIButton.h"

#include "game/sound/AudioSourcePool.h"

void UIButton::Awake() {
    engine::Button::Awake();
    if (mAudioName.empty()) mAudioName = "btn_click.mp3";
}

void UIButton::OnPointerClick(const engine::PointerEventData& e) {
    // Only the sound depends on CanAct here; the base class receives the click either way.
    if (CanAct()) AudioSourcePool::Instance()->PlaySound(mAudioName);
    engine::Button::OnPointerClick(e);
}
