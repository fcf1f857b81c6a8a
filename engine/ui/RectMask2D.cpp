#include "engine/ui/RectMask2D.h"

#include <algorithm>

namespace engine {

bool RectMask2D::GetWorldClipRect(Rect& world) const {
    if (!transform()->isRect()) return false;
    Vector2 c[4];
    transform()->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    world = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace engine
