#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::Awake() { transform()->MakeRect(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::ContainsWorldPoint(Vector2 world) const {
    const Vector2 local = transform()->InverseTransformPoint(world);
    return transform()->rect().Contains(local);
}

}  // namespace engine
