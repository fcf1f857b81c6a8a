/*
 * Stacks children along one axis, with mAxis choosing whether x or y runs along the layout, so
 * rows and columns share the same code. PreferredSize adds up the children's current sizes along
 * the axis and takes the largest across it. Arrange works in two passes: the first settles every
 * size and the total length, which alignment needs before anything can be placed, and the second
 * walks a running position through the children.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const std::vector<Transform*>& children = LayoutChildren();
    float along = 0, across = 0;
    for (Transform* c : children) {
        const Vector2 s = c->rect().size();
        along += mAxis == 0 ? s.x : s.y;
        across = std::max(across, mAxis == 0 ? s.y : s.x);
    }
    // The guard matters because size() is unsigned: with no children, size() - 1 would wrap to a
    // huge number.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    const float padAlong = mAxis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float padAcross = mAxis == 0 ? padding.top + padding.bottom : padding.left + padding.right;
    return mAxis == 0 ? Vector2{along + padAlong, across + padAcross} : Vector2{across + padAcross, along + padAlong};
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {spacing, static_cast<float>(childControlWidth), static_cast<float>(childControlHeight),
                           static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight)});
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const std::vector<Transform*>& children = LayoutChildren();
    if (children.empty()) return;
    const Rect r = transform()->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float inner = mAxis == 0 ? innerW : innerH;
    const float cross = mAxis == 0 ? innerH : innerW;
    const bool controlAlong = mAxis == 0 ? childControlWidth : childControlHeight;
    const bool expandAlong = mAxis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = mAxis == 0 ? childControlHeight : childControlWidth;
    const bool expandCross = mAxis == 0 ? childForceExpandHeight : childForceExpandWidth;
    const float n = static_cast<float>(children.size());
    // Equal share after the gaps are taken out: 3 children in 320 with spacing 10 get (320 - 20) /
    // 3 = 100 each.
    const float shared = (inner - spacing * (n - 1)) / n;

    std::vector<Vector2>& sizes = mSizes;
    sizes.clear();
    float total = spacing * (n - 1);
    for (Transform* c : children) {
        Vector2 s = c->rect().size();
        // These are references into s, so writing a or b changes the size that is stored below.
        float& a = mAxis == 0 ? s.x : s.y;
        float& b = mAxis == 0 ? s.y : s.x;
        // Both flags are needed for a child to be resized; with either one alone it keeps its
        // present size. When shares are used, the total equals the inner length and alignment has
        // no room left to distribute.
        if (controlAlong && expandAlong) a = shared;
        if (controlCross && expandCross) b = cross;
        total += a;
        sizes.push_back(s);
    }
    const float alignAlong = mAxis == 0 ? AlignX() : AlignY();
    const float alignCross = mAxis == 0 ? AlignY() : AlignX();
    // A stack longer than the rect starts at the padding and runs past the far end, because the
    // spare room is clamped at zero.
    float pos = (mAxis == 0 ? padding.left : padding.top) + std::max(0.f, inner - total) * alignAlong;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        const float a = mAxis == 0 ? s.x : s.y;
        const float b = mAxis == 0 ? s.y : s.x;
        // Here the spare room is not clamped: a child wider than the cross size gets a negative
        // offset under centre or end alignment and overhangs accordingly. With cross 100, a child
        // of 140 and centring, the offset is the padding minus 20.
        const float off = (mAxis == 0 ? padding.top : padding.left) + (cross - b) * alignCross;
        if (mAxis == 0) {
            PlaceChild(children[i], pos, off, s.x, s.y);
        } else {
            PlaceChild(children[i], off, pos, s.x, s.y);
        }
        pos += a + spacing;
    }
}

}  // namespace engine
