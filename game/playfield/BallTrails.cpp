#include "game/playfield/BallTrails.h"

#include "game/playfield/NewBall.h"
#include "game/playfield/Player.h"

using engine::Vector2;

namespace {
constexpr float kMinPieceLength = 1e-4f;  // world units: a ball standing still draws nothing
}

void BallTrails::Awake() {
    mCorners.reserve(static_cast<std::size_t>(kRoomForBalls) * (BallTrail::kPoints - 1) * 6);
}

void BallTrails::LateUpdate() {
    if (!mPlayer) return;
    for (NewBall* ball : mPlayer->mShootedBalls) {
        if (ball->gameObject()->activeInHierarchy()) ball->mTrail.Record(ball->transform()->position().xy());
    }
}

void BallTrails::Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) {
    mCorners.clear();
    if (!mPlayer) return;
    const float unit = localToWorld.ApplyVector({1, 0}).Magnitude();
    constexpr float last = BallTrail::kPoints - 1;
    for (const NewBall* ball : mPlayer->mShootedBalls) {
        const BallTrail& trail = ball->mTrail;
        if (trail.count() < 2 || !ball->gameObject()->activeInHierarchy()) continue;
        const float half = width * 0.5f * unit * ball->transform()->localScale().x;
        for (int age = 0; age + 1 < trail.count(); ++age) {
            const Vector2 a = trail.At(age), b = trail.At(age + 1);
            const Vector2 along = b - a;
            const float length = along.Magnitude();
            if (length < kMinPieceLength) continue;
            const float fa = 1 - static_cast<float>(age) / last, fb = 1 - static_cast<float>(age + 1) / last;
            const Vector2 normal = Vector2{-along.y, along.x} * (1 / length);
            const Vector2 na = normal * (half * fa), nb = normal * (half * fb);
            engine::Color ca = color, cb = color;
            ca.a *= fa;
            cb.a *= fb;
            mCorners.insert(mCorners.end(),
                            {{a + na, ca}, {a - na, ca}, {b - nb, cb}, {a + na, ca}, {b - nb, cb}, {b + nb, cb}});
        }
    }
    context.DrawTriangles(mCorners);
}
