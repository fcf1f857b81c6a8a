// The base of the colliders laid out as a list of points in their object's local units (the open
// edge line, the closed polygon): it holds the points and rebuilds the shapes when they change; what
// the points make is each collider's own.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PointListCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points);

protected:
    explicit PointListCollider2D(std::vector<Vector2> points) : mPoints(std::move(points)) {}

private:
    std::vector<Vector2> mPoints;
};

}  // namespace engine
