// The base of every component the renderer draws (sprites, lines, particles, UI graphics). The
// renderer walks the hierarchy depth-first, later siblings on top, and then orders by sortingOrder
// (stable, so equal orders keep the hierarchy order). Inactive objects and disabled components are
// not drawn.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/LookHash.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Drawable : public Component {
public:
    int sortingOrder = 0;
    // Draws with the object's local-to-world map (computed once per frame by the renderer).
    virtual void Draw(RenderContext& context, const Affine2& localToWorld) = 0;
    // Whether its next Draw paints every pixel of the screen opaque (the renderer then need not clear).
    virtual bool CoversScreen(const RenderContext& /*context*/) const { return false; }
    // What its next Draw paints, besides its world map, clip and group alpha (the renderer adds those,
    // and the screen's): a hash of every field that decides its pixels, equal in two frames only when
    // it draws the same. LookHash::kUnknown (the default) when it cannot tell; the renderer then keeps
    // nothing of the frame from it on (see StillLayer).
    virtual std::uint64_t Look() const { return LookHash::kUnknown; }

    Drawable* AsDrawable() override { return this; }
};

}  // namespace engine
