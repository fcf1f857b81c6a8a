// The launcher's aim as the keyboard and the gamepad turn it: each press of left or right turns it a
// fine step, and a key held past a moment turns it on its own, slowly first and faster the longer it
// is held; it stays within the launcher's aim angles and is kept from one volley to the next.
#pragma once

class KeyAim {
public:
    static constexpr float kStraightUp = 90;      // degrees, counter-clockwise from +x
    static constexpr float kStepDegrees = 1;      // per press
    static constexpr float kHoldSeconds = 0.25f;  // held this long, it turns on its own
    static constexpr float kSlowRate = 30;        // degrees per second when it starts turning
    static constexpr float kFastRate = 120;       // reached after a further second
    static constexpr float kRampSeconds = 1;

    KeyAim(float minAngle, float maxAngle) : mMin(minAngle), mMax(maxAngle) {}

    // One frame: direction 1 turns left (counter-clockwise), -1 right, 0 neither; pressed says the
    // turning key went down this frame.
    void Turn(int direction, bool pressed, float deltaTime);
    void StraightUp() { mAngle = kStraightUp; }
    float angle() const { return mAngle; }

private:
    void Add(float degrees);

    float mMin, mMax;
    float mAngle = kStraightUp;
    float mHeld = 0;  // seconds the turning key has been held
};
