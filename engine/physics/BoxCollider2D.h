// A rectangle collider: size and offset in its object's local units (a 100 x 100 brick under the
// canvas is a 1 x 1 box in the world).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return mSize; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 mSize{1, 1};
};

}  // namespace engine
