/*
 * Draws a sprite, or a plain rectangle without one, into the rect of its transform. Draw fills in
 * one SpriteDraw from the fields and hands it to the render context, once for the fitted rect or
 * once per copy when tiled. Sizes in sprite pixels become canvas units through the canvas's
 * reference pixels per unit divided by the sprite's own.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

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
    // The height checks also keep the divisions by height below from dividing by zero.
    if (!preserveAspect || !sprite || type == ImageType::Sliced || sprite->height() == 0 || r.height == 0) return r;
    const float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const Vector2 pivot = transform()->pivot();
    // The rect is wider than the picture: a 200 by 100 rect with a square sprite becomes 100 wide,
    // and a pivot of 0.5 shifts it by 50, half the spare room.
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

float Image::UnitsPerSpritePixel() const {
    const float ppu = sprite ? sprite->pixelsPerUnit : 100.f;
    // A multiplier of 2 halves the result; zero or less counts as 1.
    return Canvas::kReferencePixelsPerUnit / ppu / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.f);
}

std::uint64_t Image::Look() const {
    LookHash h;
    h.Add(static_cast<const void*>(sprite));
    if (sprite) {
        // The id is added beside the pointer because a new sprite could be allocated at a freed
        // one's address.
        h.Add(sprite->id()).Add(sprite->pixelsPerUnit);
        h.Add(sprite->border.left).Add(sprite->border.bottom).Add(sprite->border.right).Add(sprite->border.top);
    }
    h.Add(static_cast<int>(type)).Add(preserveAspect).Add(static_cast<int>(fillMethod)).Add(fillOrigin);
    h.Add(fillAmount).Add(fillClockwise).Add(pixelsPerUnitMultiplier).Add(drawColor());
    return h.Add(transform()->rect()).Add(transform()->pivot()).value();
}

void Image::Draw(RenderContext& context, const Affine2& localToWorld) {
    SpriteDraw d;
    d.sprite = sprite;
    d.color = drawColor();
    d.keptTurns = keptTurns;
    if (type == ImageType::Sliced) {
        d.mode = SpriteDrawMode::Sliced;
        d.bordersPerPixel = UnitsPerSpritePixel();
    } else if (type == ImageType::Filled) {
        if (fillAmount <= 0) return;
        d.filled = true;
        d.fillMethod = fillMethod;
        d.fillOrigin = fillOrigin;
        d.fillAmount = fillAmount;
        d.fillClockwise = fillClockwise;
    }
    // A tiled image without a sprite has no tile size to repeat, so it falls through to the plain
    // rectangle.
    if (type == ImageType::Tiled && sprite) {
        DrawTiles(context, localToWorld, d);
        return;
    }
    const Rect rect = DrawRect();
    // At rest a UI picture is its rect at the canvas's scale, whatever scale animates it.
    d.drawnSize = &mDrawnSize;
    if (const Canvas* cv = canvas()) d.restPixels = Vector2{rect.width, rect.height} * cv->scaleFactor();
    context.DrawSprite(localToWorld, rect, d);
}

void Image::DrawTiles(RenderContext& context, const Affine2& localToWorld, const SpriteDraw& d) const {
    const Rect r = transform()->rect();
    const float k = UnitsPerSpritePixel();
    // Rounds to the nearest whole count, at least one: a length of 240 with tiles of 100 gives 2
    // copies of 120 each, and 250 gives 3 of about 83.
    auto copies = [](float length, float tile) {
        return tile <= 0 ? 1 : std::max(1, static_cast<int>(std::lround(length / tile)));
    };
    const int across = copies(r.width, static_cast<float>(sprite->width()) * k);
    const int down = copies(r.height, static_cast<float>(sprite->height()) * k);
    const float w = r.width / static_cast<float>(across), h = r.height / static_cast<float>(down);
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            context.DrawSprite(localToWorld, {r.x + w * static_cast<float>(i), r.y + h * static_cast<float>(j), w, h},
                               d);
        }
    }
}

}  // namespace engine
