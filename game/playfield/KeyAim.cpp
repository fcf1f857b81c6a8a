/*
 * Turns one frame of key state into a clamped change of angle.
 */
#include "game/playfield/KeyAim.h"

#include <algorithm>

void KeyAim::Add(float degrees) { mAngle = std::clamp(mAngle + degrees, mMin, mMax); }

void KeyAim::Turn(int direction, bool pressed, float deltaTime) {
    if (direction == 0) {
        mHeld = 0;
        return;
    }
    if (pressed) {
        mHeld = 0;
        Add(static_cast<float>(direction) * kStepDegrees);
        return;
    }
    mHeld += deltaTime;
    if (mHeld <= kHoldSeconds) return;
    // Held for 0.75 s, the ramp is 0.5 and the rate 75 degrees per second.
    const float ramp = std::min(1.f, (mHeld - kHoldSeconds) / kRampSeconds);
    Add(static_cast<float>(direction) * (kSlowRate + (kFastRate - kSlowRate) * ramp) * deltaTime);
}
