/*
 * Turns the outline into shapes for the builder. The points are copied with the offset added and
 * brought into counter-clockwise order, which the convexity and ear tests rely on. A small convex
 * outline goes out whole; otherwise corners are cut off one by one as triangles until three points
 * remain.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. The default square
// gives 1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Expects counter-clockwise points, where a negative cross product is a right turn; collinear
// points pass.
bool IsConvex(const std::vector<Vector2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    }
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Points on an edge count as inside, so an ear touching another corner is not cut.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D()
    : PointListCollider2D({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    if (points().size() < 3) return;
    std::vector<Vector2> p;
    p.reserve(points().size());
    for (Vector2 v : points()) p.push_back(v + offset());
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= 8 && IsConvex(p)) {
        builder.AddConvex(p.data(), static_cast<int>(p.size()));
        return;
    }
    // Ear clipping: concave or long outlines become triangles.
    std::size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const std::size_t ip = (i + p.size() - 1) % p.size(), in = (i + 1) % p.size();
            const Vector2 a = p[ip], b = p[i], c = p[in];
            // A reflex corner is no ear, and a straight one would give a triangle without area.
            if (Cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (std::size_t j = 0; j < p.size() && !inside; ++j) {
                if (j != ip && j != i && j != in) inside = InTriangle(p[j], a, b, c);
            }
            if (inside) continue;
            const Vector2 tri[3] = {a, b, c};
            builder.AddConvex(tri, 3);
            // Erasing shifts the indices, so the search restarts from the first point.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what was cut
    }
    if (p.size() == 3) builder.AddConvex(p.data(), 3);
}

}  // namespace engine
