// The game's button: an ordinary UI button that plays its click sound before it runs its actions.
// A button authored without a sound plays the common click.
#pragma once

#include <string>

#include "engine/ui/Button.h"

class UIButton : public engine::Button {
public:
    // The click sound under "Sound/"; authored, "btn_click.mp3" when left empty.
    std::string mAudioName;

    void Awake() override;
    void OnPointerClick(const engine::PointerEventData& e) override;
};
