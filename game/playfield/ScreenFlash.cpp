/*
 * Flash sets the clock to zero, Update runs it, and Draw and Look both take the opacity from
 * AlphaAt.
 */
#include "game/playfield/ScreenFlash.h"

#include "engine/core/Time.h"

// Halfway through, at 0.09 s, half the time is left and the opacity is a quarter of the peak.
float ScreenFlash::AlphaAt(float peak, float seconds) {
    if (seconds < 0 || seconds >= kSeconds) return 0;
    const float left = 1 - seconds / kSeconds;
    return peak * left * left;
}

void ScreenFlash::Update() {
    if (flashing()) mSeconds += engine::Time::deltaTime;
}

std::uint64_t ScreenFlash::Look() const {
    const float alpha = AlphaAt(color.a, mSeconds);
    engine::LookHash h;
    if (alpha <= 0) return h.value();  // nothing drawn, whatever its colour
    return h.Add(alpha).Add(color).Add(transform()->rect()).value();
}

void ScreenFlash::Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) {
    const float alpha = AlphaAt(color.a, mSeconds);
    if (alpha <= 0) return;
    context.FillRect(localToWorld, transform()->rect(), {color.r, color.g, color.b, alpha});
}
