// A word to the player over the field (the board cleared): its object pops in with a little
// overshoot, stays a moment and fades out, then goes inactive again (the builder makes it inactive). It animates its
// own scale and its text's alpha frame by frame, so it starts no tween and takes no taps.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class CallOut : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kHoldSeconds = 0.8f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kStartScale = 0.3f;

    // The text it shows (on its object or below; set by the builder).
    engine::Text* mText = nullptr;

    // Shows it from the start, also when it is already showing.
    void Show();
    bool showing() const { return gameObject()->activeSelf(); }
    // Its scale and opacity `seconds` after it was shown (opacity 0 once it is over).
    static float ScaleAt(float seconds);
    static float AlphaAt(float seconds);

    void Update() override;

private:
    void Apply();
    float mSeconds = 0;
    float mOpacity = -1;  // the text's own alpha, as built (read at the first Show)
};
