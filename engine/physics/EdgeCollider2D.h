// An open line of segments (walls, the bottom border): two-sided, no area. Points in its object's
// local units; two points make one segment.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();
    const std::vector<Vector2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> mPoints;
};

}  // namespace engine
