// What the event system tells a UI element about the pointer: where it is and was pressed (screen
// pixels, origin bottom-left), how far it moved since the last event, what it is over, and whether
// a drag is under way; for a wheel turn, how far it turned.
#pragma once

#include "engine/core/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;                 // wheel notches of a scroll event: y > 0 away from the user
    GameObject* pointerEnter = nullptr;  // topmost raycast target under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    bool dragging = false;
};

}  // namespace engine
