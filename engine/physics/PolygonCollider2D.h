// A polygon collider: one closed outline in its object's local units (the level bricks' triangles).
// A convex outline of up to 8 points is one shape; any other simple outline is cut into triangles.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();
    const std::vector<Vector2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> mPoints;
};

}  // namespace engine
