#include "engine/ui/CanvasScaler.h"

#include <algorithm>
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
    t->SetSizeDelta(letterbox ? referenceResolution
                              : Vector2{static_cast<float>(w) / mScale, static_cast<float>(h) / mScale});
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

Vector2 CanvasScaler::CanvasOriginOnScreen() const {
    const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    return (screen - canvasSize() * mScale) * 0.5f;
}

Rect CanvasScaler::SafeAreaInCanvas() const {
    const Rect& s = Screen::safeArea;
    const Vector2 origin = CanvasOriginOnScreen();
    return {(s.x - origin.x) / mScale, (s.y - origin.y) / mScale, s.width / mScale, s.height / mScale};
}

void CanvasScaler::SafeAreaAnchors(Vector2& min, Vector2& max) const {
    const Vector2 size = canvasSize();
    const Rect safe = SafeAreaInCanvas();
    auto fraction = [](float at, float length) { return length > 0 ? std::clamp(at / length, 0.f, 1.f) : 0.f; };
    min = {fraction(safe.x, size.x), fraction(safe.y, size.y)};
    max = {fraction(safe.x + safe.width, size.x), fraction(safe.y + safe.height, size.y)};
}

}  // namespace engine
