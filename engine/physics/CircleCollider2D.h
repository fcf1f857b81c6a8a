// A circle collider: radius and offset in its object's local units; the radius scales with the
// larger of the object's two scale factors.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return mRadius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    float mRadius = 0.5f;
};

}  // namespace engine
