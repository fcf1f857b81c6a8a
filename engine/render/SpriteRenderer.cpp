#include "engine/render/SpriteRenderer.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (mSize.x != 0 || mSize.y != 0) return mSize;
    if (!sprite) return {1, 1};
    return sprite->bounds();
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
    if (spins) d.turnSteps = kSpinSteps;
    context.DrawSprite(localToWorld, {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y}, d);
}

}  // namespace engine
