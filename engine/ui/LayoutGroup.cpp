#include "engine/ui/LayoutGroup.h"

namespace engine {

const std::vector<Transform*>& LayoutGroup::LayoutChildren() const {
    std::vector<Transform*>& out = mLayoutChildren;
    out.clear();
    for (Transform* child : transform()->children()) {
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyed()) out.push_back(child);
    }
    return out;
}

void LayoutGroup::PlaceChild(Transform* child, float x, float y, float width, float height) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({width, height});
    const Vector2 pivot = child->pivot();
    child->SetAnchoredPosition({x + width * pivot.x, -(y + height * (1 - pivot.y))});
}

void LayoutGroup::Rebuild() {
    Transform* t = transform();
    t->MakeRect();
    if (const auto* fitter = GetComponent<ContentSizeFitter>()) {
        const Vector2 want = PreferredSize();
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize) t->SetSizeWithCurrentAnchors(0, want.x);
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize) t->SetSizeWithCurrentAnchors(1, want.y);
    }
    Arrange();
}

}  // namespace engine
