// The launcher's arrow kept inside the field: where the aim points at a side wall too close for the
// whole arrow, it draws in towards the launcher and shrinks (in eighths of its size, so a resting aim
// is drawn from a few sizes only) until every corner of it stands between the field's side walls.
// It follows its gun (its parent) as the launcher turns and moves, and at the launcher's usual
// places and aims it is left at its authored place and size.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class LauncherArrow : public engine::Component {
public:
    // The field whose rect's left and right edges are the side walls.
    engine::Transform* mField = nullptr;

    static constexpr int kSizeSteps = 8;

    // The largest scale in (0, 1], in steps of 1 / kSizeSteps (0 when none fits), at which an arrow
    // whose corners lie at `corners` from its gun's origin (in the field's units, full size, scaled
    // about that origin) stays between left and right with the origin at x.
    static float FittingScale(float x, const engine::Vector2 (&corners)[4], float left, float right);

    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();

    engine::Vector2 mFullPosition;
    engine::Vector3 mFullScale{1, 1, 1};
    float mScale = 1;
    // What the last fit was made for.
    engine::Vector2 mFittedAt;
    float mFittedTurn = 0;
    bool mFitted = false;
};
