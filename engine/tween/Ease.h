// Easing curves of the tweening facility. Out-quad is the default; out-back overshoots by 1.70158;
// out-bounce is the four-segment curve of the classic easing equations.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Maps t in [0, 1] to the eased progress; Evaluate(e, 0) = 0 and Evaluate(e, 1) = 1 for every curve.
float EaseEvaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
