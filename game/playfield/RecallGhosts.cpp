/*
 * PullHome appends a ghost, Update ages them all and drops the finished ones, and Draw places each
 * between its start and the launcher; only the first mCount entries are live.
 */
#include "game/playfield/RecallGhosts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

// Halfway in time, at 0.175 s, a ghost has gone 0.5 * 0.5 = 0.25 of its way.
float RecallGhosts::ProgressAt(float seconds) {
    const float t = std::clamp(seconds / kSeconds, 0.f, 1.f);
    return t * t;
}

void RecallGhosts::PullHome(engine::Vector2 from) {
    if (mCount >= kMostGhosts) return;
    mGhosts[static_cast<std::size_t>(mCount++)] = {from, 0};
}

void RecallGhosts::Update() {
    const float dt = engine::Time::deltaTime;
    int kept = 0;
    for (int i = 0; i < mCount; ++i) {
        Ghost g = mGhosts[static_cast<std::size_t>(i)];
        g.seconds += dt;
        // kept never passes i, so packing in place overwrites no ghost still to be read.
        if (g.seconds < kSeconds) mGhosts[static_cast<std::size_t>(kept++)] = g;
    }
    mCount = kept;
}

void RecallGhosts::Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) {
    if (mCount == 0 || !mHome) return;
    const float unit = localToWorld.ApplyVector({1, 0}).Magnitude();
    const engine::Vector2 home = mHome->position().xy();
    engine::SpriteDraw draw;
    draw.sprite = mLook ? mLook->sprite : nullptr;
    draw.drawnSize = &mDrawnSize;
    for (int i = 0; i < mCount; ++i) {
        const Ghost& g = mGhosts[static_cast<std::size_t>(i)];
        const float p = ProgressAt(g.seconds);
        const engine::Vector2 at = g.from + (home - g.from) * p;
        // Full size as it leaves, smaller and fainter as it reaches the launcher.
        const float s = size * unit * (1 - 0.4f * p);
        draw.color = engine::Color::White();
        draw.color.a = 0.9f * (1 - p * p);
        // The positions are already in world units, hence the identity transform; unit brings the
        // size to the same scale.
        context.DrawSprite(engine::Affine2{}, {at.x - s / 2, at.y - s / 2, s, s}, draw);
    }
}
