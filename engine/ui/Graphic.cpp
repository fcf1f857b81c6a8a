#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::Awake() { transform()->MakeRect(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::ContainsWorldPoint(Vector2 world) const {
    // A graphic collapsed to nothing (a button popped in from scale zero) covers no point.
    const Vector3 scale = transform()->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const Vector2 local = transform()->InverseTransformPoint(world);
    return transform()->rect().Contains(local);
}

}  // namespace engine
