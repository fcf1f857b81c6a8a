/*
 * Computes the world-space rectangle that a mask clips to. The padded corners of the local rect
 * are transformed to world space and enclosed in an axis-aligned box, so a rotated mask clips to
 * its bounding box rather than to its slanted edges.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

namespace engine {

bool RectMask2D::GetWorldClipRect(Rect& world) const {
    // Without a rect there is nothing to clip to, and world is left untouched.
    if (!transform()->isRect()) return false;
    const Rect r = transform()->rect();
    const Vector2 local[4] = {{r.x + padding.left, r.y + padding.bottom},
                              {r.x + padding.left, r.y + r.height - padding.top},
                              {r.x + r.width - padding.right, r.y + r.height - padding.top},
                              {r.x + r.width - padding.right, r.y + padding.bottom}};
    const Affine2 toWorld = transform()->LocalToWorld();
    const Vector2 first = toWorld.Apply(local[0]);
    // Starting from a real corner instead of zero keeps the box from stretching to the world
    // origin.
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const Vector2& p : local) {
        const Vector2 w = toWorld.Apply(p);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    world = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    return true;
}

}  // namespace engine
