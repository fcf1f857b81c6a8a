// A UI picture in its rect: Simple (stretched, or fitted when preserveAspect), Sliced (9-slice by the
// sprite's borders, which keep their size) or Filled (a horizontal, vertical or radial-360 part of the
// picture by fillAmount 0..1: progress bars, the countdown ring) or Tiled (the picture repeated at its
// native size, a whole number of times, each copy stretched a little to fill the rect: dashed lines).
// No sprite: a plain rectangle in the
// colour. SetNativeSize sizes the rect to the sprite's pixels (one canvas unit per pixel at 100
// pixels per unit).
#pragma once

#include <string>

#include "engine/render/PixelOps.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled, Tiled };

class Image : public Graphic {
public:
    // Radial360 origins.
    static constexpr int kOriginBottom = 0, kOriginRight = 1, kOriginTop = 2, kOriginLeft = 3;
    // Horizontal origins (Vertical: 0 bottom, 1 top).
    static constexpr int kOriginLeftSide = 0, kOriginRightSide = 1;

    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = kOriginBottom;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;  // larger: thinner 9-slice borders
    // The turns it is known to be drawn at (an aiming arrow), baked ahead from its first draw.
    TurnRange keptTurns;

    void SetSprite(const std::string& path) { sprite = Sprite::Load(path); }
    void SetNativeSize();
    // The rect actually drawn, in local units (the rect, or the fitted part of it).
    Rect DrawRect() const;

    void Draw(RenderContext& context, const Affine2& localToWorld) override;
    std::uint64_t Look() const override;
    // Taken back into play, it has never been drawn, as a new one.
    void OnReuse() override { mDrawnSize = {}; }

private:
    // Canvas units per sprite pixel for 9-slice borders and tiles.
    float UnitsPerSpritePixel() const;
    void DrawTiles(RenderContext& context, const Affine2& localToWorld, const SpriteDraw& d) const;

    DrawnSize mDrawnSize;
};

}  // namespace engine
