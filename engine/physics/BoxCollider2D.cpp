/*
 * Builds the rectangle from its corners around the offset: size 2 x 1 at offset (1, 0) spans (0,
 * -0.5) to (2, 0.5).
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    mSize = size;
    Rebuild();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const Vector2 h = mSize * 0.5f;
    const Vector2 o = offset();
    const Vector2 corners[4] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    builder.AddConvex(corners, 4);
}

}  // namespace engine
