// A polygon collider: one closed outline in its object's local units (the level bricks' triangles).
// A convex outline of up to 8 points is one shape; any other simple outline is cut into triangles.
#pragma once

#include "engine/physics/PointListCollider2D.h"

namespace engine {

class PolygonCollider2D final : public PointListCollider2D {
public:
    PolygonCollider2D();

protected:
    void BuildShapes(ShapeBuilder& builder) const override;
};

}  // namespace engine
