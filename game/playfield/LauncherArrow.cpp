/*
 * Each late update compares the gun's position and rotation with those of the last fit and refits
 * on a change. A fit measures the arrow at full size in field units, takes the largest stepped
 * scale that keeps its corners between the walls, and applies it to position and size alike.
 */
#include "game/playfield/LauncherArrow.h"

#include <algorithm>
#include <cmath>

void LauncherArrow::Awake() {
    // Taken before any fit shrinks the arrow; every fit starts from these, so scales never
    // compound.
    mFullPosition = transform()->anchoredPosition();
    mFullScale = transform()->localScale();
}

float LauncherArrow::FittingScale(float x, const engine::Vector2 (&corners)[4], float left, float right) {
    float scale = 1;
    for (const engine::Vector2& corner : corners) {
        // Only a corner right of the origin can cross the right wall: 2 units of room for a corner
        // 4 out gives 0.5.
        if (corner.x > 0) scale = std::min(scale, (right - x) / corner.x);
        if (corner.x < 0) scale = std::min(scale, (left - x) / corner.x);
    }
    // Rounds down so the step still fits: 0.8 becomes 6/8, or 0.75.
    const float steps = static_cast<float>(kSizeSteps);
    return std::clamp(std::floor(scale * steps) / steps, 0.f, 1.f);
}

void LauncherArrow::LateUpdate() {
    engine::Transform* gun = transform()->parent();
    if (!mField || !gun) return;
    const engine::Vector2 at{gun->position().x, gun->position().y};
    const float turn = gun->rotation();
    if (mFitted && at == mFittedAt && turn == mFittedTurn) return;
    mFittedAt = at;
    mFittedTurn = turn;
    mFitted = true;
    Fit();
}

void LauncherArrow::Fit() {
    engine::Transform* gun = transform()->parent();
    // The arrow's corners at full size, from the gun's origin, in the field's units.
    const engine::Affine2 gunToField = mField->WorldToLocal() * gun->LocalToWorld();
    const engine::Vector2 origin = gunToField.Apply({0, 0});
    const engine::Rect r = transform()->rect();
    const engine::Vector2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    engine::Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 inGun{mFullPosition.x + local[i].x * mFullScale.x,
                                    mFullPosition.y + local[i].y * mFullScale.y};
        corners[i] = gunToField.Apply(inGun) - origin;
    }
    const engine::Rect field = mField->rect();
    const float scale = FittingScale(origin.x, corners, field.x, field.x + field.width);
    if (scale == mScale) return;
    mScale = scale;
    transform()->SetAnchoredPosition(mFullPosition * scale);
    transform()->SetLocalScale({mFullScale.x * scale, mFullScale.y * scale, mFullScale.z});
}
