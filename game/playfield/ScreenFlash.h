// A brief light flash over its rect (the whole screen): it lights at once and fades out within a
// fraction of a second. Drawn as a plain fill, so it takes no taps.
#pragma once

#include "engine/render/Drawable.h"

class ScreenFlash : public engine::Drawable {
public:
    static constexpr float kSeconds = 0.18f;
    // The fill's colour at its brightest; its alpha is the flash's strength.
    engine::Color color = engine::Color::White();

    void Flash() { mSeconds = 0; }
    bool flashing() const { return mSeconds < kSeconds; }
    // The fill's opacity `seconds` into a flash of peak opacity `peak`.
    static float AlphaAt(float peak, float seconds);

    void Update() override;
    void Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) override;
    std::uint64_t Look() const override;

private:
    float mSeconds = kSeconds;  // none showing
};
