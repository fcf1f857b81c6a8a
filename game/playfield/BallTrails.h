// The faint trails behind the balls of a volley: every frame it records where each ball in flight is
// (in the ball's own ring, BallTrail), and draws the ball's picture again at its last few places,
// smaller and fainter the older the place. The few sizes and shades are baked once and then copied,
// so a frame of trails bakes and allocates nothing. Only the first kMostTrails balls of a volley leave
// trails: past that the field is full of balls and trails would only cost. Only the look: it reads
// the balls and changes nothing of them.
#pragma once

#include "engine/render/Drawable.h"

class Player;

class BallTrails : public engine::Drawable {
public:
    static constexpr int kMostTrails = 128;

    // The launcher whose balls in flight leave trails (set by the screen's builder).
    Player* mPlayer = nullptr;
    // The opacity of the newest place behind a ball; older ones fade towards nothing.
    float opacity = 0.25f;

    // The size (a share of the ball's) and opacity (a share of `opacity`) of the place `age` frames
    // behind the ball, 1 <= age < BallTrail::kPoints.
    static float SizeAt(int age);
    static float FadeAt(int age);

    void LateUpdate() override;
    void Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) override;
    // Every ball's picture, size and places that its trail is drawn from.
    std::uint64_t Look() const override;

    // The places drawn in the last frame drawn, for tests and benchmarks.
    int placesDrawn() const { return mPlacesDrawn; }

private:
    int mPlacesDrawn = 0;
};
