// A component that clips what is drawn for its object and everything below it to a rectangle (the
// viewport of a scroll view). The renderer intersects nested clips; pointer hits outside a clip miss.
#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Clipper {
public:
    virtual ~Clipper() = default;
    // The clip in world units (axis-aligned); false when it clips nothing right now.
    virtual bool GetWorldClipRect(Rect& world) const = 0;
};

}  // namespace engine
