// An open line of segments (walls, the bottom border): two-sided, no area. Points in its object's
// local units; two points make one segment.
#pragma once

#include "engine/physics/PointListCollider2D.h"

namespace engine {

class EdgeCollider2D final : public PointListCollider2D {
public:
    EdgeCollider2D();

protected:
    void BuildShapes(ShapeBuilder& builder) const override;
};

}  // namespace engine
