// The base of every component the renderer draws (sprites, lines, particles, UI graphics). The
// renderer walks the hierarchy depth-first, later siblings on top, and then orders by sortingOrder
// (stable, so equal orders keep the hierarchy order). Inactive objects and disabled components are
// not drawn.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Drawable : public Component {
public:
    int sortingOrder = 0;
    // Draws with the object's local-to-world map (computed once per frame by the renderer).
    virtual void Draw(RenderContext& context, const Affine2& localToWorld) = 0;
    // Whether its next Draw paints every pixel of the screen opaque (the renderer then need not clear).
    virtual bool CoversScreen(const RenderContext& /*context*/) const { return false; }
};

}  // namespace engine
