#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

Vector2 SpriteRenderer::size() const {
    // One non-zero axis makes the size explicit: (2, 0) is returned as it is, with no height.
    if (mSize.x != 0 || mSize.y != 0) return mSize;
    if (!sprite) return {1, 1};
    return sprite->bounds();
}

std::uint64_t SpriteRenderer::Look() const {
    LookHash h;
    h.Add(static_cast<const void*>(sprite));
    if (sprite) {
        h.Add(sprite->id()).Add(sprite->pixelsPerUnit).Add(sprite->pivot);
        h.Add(sprite->border.left).Add(sprite->border.bottom).Add(sprite->border.right).Add(sprite->border.top);
    }
    h.Add(color).Add(flipX).Add(flipY).Add(static_cast<int>(drawMode)).Add(spins).Add(mSize);
    // Its size at rest depends on its own scale, which its world map mixes with its parents'.
    return h.Add(transform()->localScale().xy()).value();
}

void SpriteRenderer::Draw(RenderContext& context, const Affine2& localToWorld) {
    const Vector2 s = size();
    const Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    SpriteDraw d;
    d.sprite = sprite;
    d.color = color;
    d.mode = drawMode;
    d.bordersPerPixel = sprite ? 1.f / sprite->pixelsPerUnit : 0.01f;
    d.flipX = flipX;
    d.flipY = flipY;
    d.spins = spins;
    d.drawnSize = &mDrawnSize;
    // At rest a sprite has its own scale 1 (pops and bumps scale the object itself).
    const Vector3 own = transform()->localScale();
    // During a pop to scale 1.5, a 2-unit sprite at 100 pixels per unit still rests at 2 * 1.5 *
    // 100 / 1.5 = 200 pixels. Zero scale would divide by zero.
    if (own.x != 0 && own.y != 0) {
        const float ppu = context.PixelsPerUnit();
        d.restPixels = {s.x * localToWorld.ApplyVector({1, 0}).Magnitude() * ppu / std::fabs(own.x),
                        s.y * localToWorld.ApplyVector({0, 1}).Magnitude() * ppu / std::fabs(own.y)};
    }
    if (spins) d.turnSteps = kSpinSteps;
    context.DrawSprite(localToWorld, {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y}, d);
}

}  // namespace engine
