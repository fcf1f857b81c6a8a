// The faint trails behind the balls of a volley: every frame it records where each ball in flight is
// (in the ball's own ring, BallTrail), and draws through those places a band that narrows and fades
// to nothing, all balls in one batch of triangles into a list that keeps its room. Only the look: it
// reads the balls and changes nothing of them.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"

class Player;

class BallTrails : public engine::Drawable {
public:
    // The launcher whose balls in flight leave trails (set by the screen's builder).
    Player* mPlayer = nullptr;
    // The band's width at the ball, in the field's units (at the ball's own scale), and its colour
    // there; it narrows and fades to nothing at the oldest place.
    float width = 22;
    engine::Color color = engine::Color::White();

    // Room for the trails of this many balls before the list grows.
    static constexpr int kRoomForBalls = 256;

    void Awake() override;
    void LateUpdate() override;
    void Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) override;

    // The triangles drawn last (six corners per piece of band), for tests.
    int cornersDrawn() const { return static_cast<int>(mCorners.size()); }

private:
    std::vector<engine::ColorVertex> mCorners;
};
