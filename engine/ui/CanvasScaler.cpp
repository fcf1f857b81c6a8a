#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::MatchFactorFor(float width, float height) {
    if (height <= 0) return 0;
    return width / height <= 0.5625f ? 0.f : 1.f;
}

float CanvasScaler::ScaleFor(float width, float height, Vector2 reference, float m) {
    const float sw = width / reference.x;
    const float sh = height / reference.y;
    return std::pow(sw, 1.f - m) * std::pow(sh, m);
}

void CanvasScaler::Apply() {
    const float w = static_cast<float>(Screen::width > 0 ? Screen::width : 1);
    const float h = static_cast<float>(Screen::height > 0 ? Screen::height : 1);
    // Reserved strips that would leave less than a tenth of the window are not honoured.
    mTop = fitsBesideReservedEdges ? std::max(Screen::reservedTop, 0.f) : 0.f;
    mBottom = fitsBesideReservedEdges ? std::max(Screen::reservedBottom, 0.f) : 0.f;
    if (mTop + mBottom > h * 0.9f) mTop = mBottom = 0;
    const float free = h - mTop - mBottom;
    if (matchByAspect) matchWidthOrHeight = MatchFactorFor(w, free);
    mScale = ScaleFor(w, free, referenceResolution, matchWidthOrHeight);
    Transform* t = transform();
    const float unit = 1.f / Canvas::kReferencePixelsPerUnit;
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta(letterbox ? referenceResolution : Vector2{w / mScale, free / mScale});
    t->SetLocalRotation(0);
    Camera* camera = Camera::main();
    if (!camera) {
        t->SetLocalScale({unit, unit, 1});
        return;
    }
    if (!drivesCamera) {
        // World units per canvas unit that give mScale pixels per canvas unit through the camera.
        const float scale = mScale / camera->PixelsPerUnit();
        t->SetLocalScale({scale, scale, 1});
        if (!t->parent()) {
            const Vector3 c = camera->transform()->position();
            t->SetPosition({c.x, c.y, t->position().z});
        }
        return;
    }
    t->SetLocalScale({unit, unit, 1});
    camera->orthographicSize = h * unit / mScale / 2.f;
    // The camera stays on the window's centre, the canvas on the centre of the free part: the camera
    // moves, so that nothing in the canvas's world (its bodies among them) is moved.
    const Vector3 c = t->position();
    const Vector3 at = camera->transform()->position();
    const float shift = (mBottom - mTop) * 0.5f * unit / mScale;
    camera->transform()->SetPosition({c.x, c.y - shift, at.z});
}

Vector2 CanvasScaler::canvasSize() const { return transform()->sizeDelta(); }

Vector2 CanvasScaler::CanvasOriginOnScreen() const {
    const Vector2 free{static_cast<float>(Screen::width), static_cast<float>(Screen::height) - mTop - mBottom};
    return (free - canvasSize() * mScale) * 0.5f + Vector2{0, mBottom};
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
