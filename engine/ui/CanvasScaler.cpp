#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::MatchFactorFor(int width, int height) {
    if (height <= 0) return 0;
    return static_cast<float>(width) / static_cast<float>(height) <= 0.5625f ? 0.f : 1.f;
}

float CanvasScaler::ScaleFor(int width, int height, Vector2 reference, float m) {
    const float sw = static_cast<float>(width) / reference.x;
    const float sh = static_cast<float>(height) / reference.y;
    return std::pow(sw, 1.f - m) * std::pow(sh, m);
}

void CanvasScaler::Apply() {
    const int w = Screen::width > 0 ? Screen::width : 1;
    const int h = Screen::height > 0 ? Screen::height : 1;
    if (matchByAspect) matchWidthOrHeight = MatchFactorFor(w, h);
    mScale = ScaleFor(w, h, referenceResolution, matchWidthOrHeight);
    Transform* t = transform();
    const float unit = 1.f / Canvas::kReferencePixelsPerUnit;
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta({static_cast<float>(w) / mScale, static_cast<float>(h) / mScale});
    t->SetLocalScale({unit, unit, 1});
    t->SetLocalRotation(0);
    if (Camera* camera = Camera::main()) {
        camera->orthographicSize = static_cast<float>(h) * unit / mScale / 2.f;
        if (!t->parent()) {
            const Vector3 c = camera->transform()->position();
            t->SetPosition({c.x, c.y, t->position().z});
        }
    }
}

Vector2 CanvasScaler::canvasSize() const { return transform()->sizeDelta(); }

Rect CanvasScaler::SafeAreaInCanvas() const {
    const Rect& s = Screen::safeArea;
    return {s.x / mScale, s.y / mScale, s.width / mScale, s.height / mScale};
}

void CanvasScaler::SafeAreaAnchors(Vector2& min, Vector2& max) const {
    const float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1.f;
    const float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1.f;
    const Rect& s = Screen::safeArea;
    min = {s.x / w, s.y / h};
    max = {(s.x + s.width) / w, (s.y + s.height) / h};
}

}  // namespace engine
