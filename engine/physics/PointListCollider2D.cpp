/*
 * Takes over a new point list, then rebuilds the shapes.
 */
#include "engine/physics/PointListCollider2D.h"

namespace engine {

void PointListCollider2D::SetPoints(std::vector<Vector2> points) {
    mPoints = std::move(points);
    Rebuild();
}

}  // namespace engine
