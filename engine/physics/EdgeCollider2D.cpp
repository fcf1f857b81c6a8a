/*
 * Turns a row of points into one edge per neighbouring pair, each shifted by the offset; three
 * points give two edges.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : PointListCollider2D({{-0.5f, 0}, {0.5f, 0}}) {}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const std::vector<Vector2>& line = points();
    for (std::size_t i = 1; i < line.size(); ++i) builder.AddEdge(line[i - 1] + offset(), line[i] + offset());
}

}  // namespace engine
