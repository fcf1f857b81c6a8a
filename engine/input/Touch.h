// One finger on the screen in the current frame, as the game's input step reads it: where it is
// (pixels, origin at the bottom-left), how far it moved since the last frame, and its phase.
#pragma once

#include "engine/core/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // small and reused; the mouse presented as a touch is -1
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
