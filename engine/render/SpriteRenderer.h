// Draws a sprite at its object's transform: colour (tint), flips, sortingOrder, and a size in the
// object's local units: the sprite's own (pixels / pixelsPerUnit) unless an explicit size is set.
// The sprite's pivot sits at the object's origin. No sprite, or a missing one: a plain rectangle.
// A turned sprite is drawn from a turned bake (see SpriteDraw).
#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;  // Sliced stretches by the sprite's borders
    // A spinning picture (a ball and what turns with it): drawn at the nearest of kSpinSteps turns, and
    // unturned when its sprite looks the same at any turn. Other pictures turn to the nearest degree.
    bool spins = false;
    static constexpr int kSpinSteps = 32;

    void SetSprite(const std::string& path) { sprite = Sprite::Load(path); }
    // An explicit size in local units; (0, 0) returns to the sprite's own size.
    void SetSize(Vector2 s) { mSize = s; }
    Vector2 size() const;

    void Draw(RenderContext& context, const Affine2& localToWorld) override;
    std::uint64_t Look() const override;
    // Taken back into play, it has never been drawn, as a new one.
    void OnReuse() override { mDrawnSize = {}; }

private:
    Vector2 mSize{0, 0};
    DrawnSize mDrawnSize;
};

}  // namespace engine
