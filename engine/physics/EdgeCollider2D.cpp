#include "engine/physics/EdgeCollider2D.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : mPoints{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    mPoints = std::move(points);
    Rebuild();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    for (std::size_t i = 1; i < mPoints.size(); ++i) builder.AddEdge(mPoints[i - 1] + offset(), mPoints[i] + offset());
}

}  // namespace engine
