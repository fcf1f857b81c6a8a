/*
 * Passes a circle in local units to the builder; a new radius rebuilds the fixture.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    mRadius = radius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.AddCircle(offset(), mRadius); }

}  // namespace engine
