/*
 * Gives balls in flight a short tail by drawing their own sprite again at recorded places.
 * LateUpdate writes the places into the ring each ball carries, Draw paints from those rings, and
 * Look folds what Draw depends on into a hash. Look and Draw walk the volley with the same skips
 * and the same limit, so a change to one belongs in the other too.
 */
#include "game/playfield/BallTrails.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/Player.h"

using engine::Vector2;

namespace {
// Places closer than this to the ball (in ball sizes) are hidden under it: not drawn.
constexpr float kHiddenUnder = 0.15f;
}  // namespace

// With four points, ages 1, 2 and 3 give 0.8, 0.6 and 0.4 of the ball's size.
float BallTrails::SizeAt(int age) { return 1 - 0.8f * static_cast<float>(age) / BallTrail::kPoints; }

// Ages 1, 2 and 3 leave 1, 2/3 and 1/3, squared to 1, 0.44 and 0.11, so the tail fades quickly at
// first.
float BallTrails::FadeAt(int age) {
    const float left = 1 - static_cast<float>(age - 1) / (BallTrail::kPoints - 1);
    return left * left;
}

void BallTrails::LateUpdate() {
    if (!mPlayer) return;
    int recorded = 0;
    for (NewBall* ball : mPlayer->mShootedBalls) {
        if (recorded == kMostTrails) break;
        // An inactive ball records nothing and does not use up the limit.
        if (!ball->gameObject()->activeInHierarchy()) continue;
        ball->mTrail.Record(ball->transform()->position().xy());
        ++recorded;
    }
}

std::uint64_t BallTrails::Look() const {
    engine::LookHash h;
    h.Add(opacity);
    if (!mPlayer) return h.value();
    int drawn = 0;
    for (const NewBall* ball : mPlayer->mShootedBalls) {
        if (drawn == kMostTrails) break;
        if (!ball->mFace || !ball->gameObject()->activeInHierarchy()) continue;
        ++drawn;
        const BallTrail& trail = ball->mTrail;
        // A single record is the ball's present place, with no older one to draw. The ball still
        // counts towards the limit, here as in Draw.
        if (trail.count() < 2) continue;
        h.Add(static_cast<const void*>(ball->mFace->sprite)).Add(ball->mFace->color).Add(ball->mFace->size());
        // The drawn size depends on the scale in this matrix, so the places alone would not be
        // enough.
        h.Add(ball->transform()->LocalToWorld());
        for (int age = 0; age < trail.count(); ++age) h.Add(trail.At(age));
    }
    return h.Add(drawn).value();
}

void BallTrails::Draw(engine::RenderContext& context, const engine::Affine2& /*localToWorld*/) {
    mPlacesDrawn = 0;
    if (!mPlayer) return;
    engine::SpriteDraw draw;
    draw.bakeAlpha = true;  // a few shades, each baked once
    int drawn = 0;
    for (const NewBall* ball : mPlayer->mShootedBalls) {
        if (drawn == kMostTrails) break;
        const BallTrail& trail = ball->mTrail;
        if (!ball->mFace || !ball->gameObject()->activeInHierarchy()) continue;
        ++drawn;
        if (trail.count() < 2) continue;
        // The length of the transformed x unit vector is the ball's scale, whatever its rotation.
        const float ballSize =
            ball->mFace->size().x * ball->transform()->LocalToWorld().ApplyVector({1, 0}).Magnitude();
        const Vector2 now = trail.At(0);
        draw.sprite = ball->mFace->sprite;
        // Oldest first, so the newer, brighter places lie on top.
        for (int age = trail.count() - 1; age >= 1; --age) {
            const Vector2 at = trail.At(age);
            // For a ball 0.4 wide, places nearer than 0.06 are skipped.
            if ((at - now).Magnitude() < ballSize * kHiddenUnder) continue;
            // Sizes and shades in whole steps, so the baked pictures are a handful.
            const float size = std::round(SizeAt(age) * ballSize * context.PixelsPerUnit()) / context.PixelsPerUnit();
            draw.color = ball->mFace->color;
            // Steps of 0.05: at the default opacity of 0.25 the three ages come out as 0.25, 0.1
            // and 0.05.
            draw.color.a *= std::round(opacity * FadeAt(age) * 20) / 20;
            context.DrawSprite(engine::Affine2{}, {at.x - size / 2, at.y - size / 2, size, size}, draw);
            ++mPlacesDrawn;
        }
    }
}
