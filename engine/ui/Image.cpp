#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    const float k = Canvas::kReferencePixelsPerUnit / sprite->pixelsPerUnit;
    transform()->SetSizeWithCurrentAnchors(0, static_cast<float>(sprite->width()) * k);
    transform()->SetSizeWithCurrentAnchors(1, static_cast<float>(sprite->height()) * k);
}

Rect Image::DrawRect() const {
    Rect r = transform()->rect();
    if (!preserveAspect || !sprite || type == ImageType::Sliced || sprite->height() == 0 || r.height == 0) return r;
    const float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const Vector2 pivot = transform()->pivot();
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Draw(RenderContext& context, const Affine2& localToWorld) {
    SpriteDraw d;
    d.sprite = sprite;
    d.color = drawColor();
    if (type == ImageType::Sliced) {
        d.mode = SpriteDrawMode::Sliced;
        const float ppu = sprite ? sprite->pixelsPerUnit : 100.f;
        d.bordersPerPixel = Canvas::kReferencePixelsPerUnit / ppu / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.f);
    } else if (type == ImageType::Filled) {
        if (fillAmount <= 0) return;
        d.filled = true;
        d.fillMethod = fillMethod;
        d.fillOrigin = fillOrigin;
        d.fillAmount = fillAmount;
        d.fillClockwise = fillClockwise;
    }
    context.DrawSprite(localToWorld, DrawRect(), d);
}

}  // namespace engine
