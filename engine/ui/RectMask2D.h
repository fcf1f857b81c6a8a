// Clips its object and everything below it, UI and sprites alike, to its rect transform's rect (a
// scroll view's viewport, a play field): nothing is drawn outside it and the pointer hits nothing
// outside it. Padding moves each edge inwards (negative values move it outwards), in the rect's units.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Clipper.h"

namespace engine {

class RectMask2D : public Component, public Clipper {
public:
    struct Padding {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Padding padding;

    bool GetWorldClipRect(Rect& world) const override;
    const Clipper* AsClipper() const override { return this; }
};

}  // namespace engine
