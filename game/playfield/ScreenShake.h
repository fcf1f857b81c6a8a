// A short shake of the whole picture: a few pixels that wiggle and die away within a fraction of a
// second. Only the drawing moves: the camera is shifted after every update of the frame (LateUpdate)
// and put back at the frame's end, once the frame is drawn, so input, physics and the game's logic
// always see it where it stands. No randomness: the wiggle is a fixed pattern.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"

#include "engine/render/Camera.h"

class ScreenShake : public engine::Component {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kMostPixels = 8;

    // Starts a shake of `pixels` at most (capped at kMostPixels), or makes the running one as strong.
    void Shake(float pixels);
    bool shaking() const { return mPixels > 0; }

    // The shift in whole screen pixels (x right, y up) `seconds` into a shake of `pixels`: zero from
    // kSeconds on.
    static engine::Vector2 OffsetAt(float pixels, float seconds);

    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Routine PutBackAtFrameEnd();
    void PutBack();

    float mPixels = 0;
    float mSeconds = 0;
    engine::Ref<engine::Camera> mShifted;  // the camera moved this frame, by mShift world units
    engine::Vector2 mShift;
    engine::RoutineHandle mPutBack;
};
