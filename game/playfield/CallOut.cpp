/*
 * Plays the call-out from one clock, mSeconds: Show rewinds it, Update advances it, and Apply
 * derives scale and alpha from it.
 */
#include "game/playfield/CallOut.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

float CallOut::ScaleAt(float seconds) {
    if (seconds >= kPopSeconds) return 1;
    const float t = std::max(seconds, 0.f) / kPopSeconds;
    return kStartScale + (1 - kStartScale) * engine::EaseEvaluate(engine::Ease::OutBack, t);
}

float CallOut::AlphaAt(float seconds) {
    const float fadeFrom = kPopSeconds + kHoldSeconds;
    if (seconds < fadeFrom) return 1;
    if (seconds >= fadeFrom + kFadeSeconds) return 0;
    // The fade runs from 1.05 to 1.45 seconds, so at 1.25 the alpha is half.
    return 1 - (seconds - fadeFrom) / kFadeSeconds;
}

void CallOut::Show() {
    // Read once, because a finished fade leaves the text's alpha lowered.
    if (mOpacity < 0) mOpacity = mText ? mText->color.a : 1;
    mSeconds = 0;
    gameObject()->SetActive(true);
    Apply();
}

void CallOut::Update() {
    mSeconds += engine::Time::deltaTime;
    if (AlphaAt(mSeconds) <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    Apply();
}

void CallOut::Apply() {
    const float scale = ScaleAt(mSeconds);
    transform()->SetLocalScale({scale, scale, 1});
    if (mText) mText->color.a = mOpacity * AlphaAt(mSeconds);
}
