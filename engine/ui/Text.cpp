#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

Text::~Text() { Release(); }

void Text::Release() {
    if (mTexture && RenderContext::IsAlive(mContextSerial)) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
    mHasRaster = false;
}

void Text::Draw(RenderContext& context, const Affine2& localToWorld) {
    if (text.empty()) return;
    const Color c = drawColor();
    if (c.a <= 0.002f) return;
    // Rasterise at the canvas's scale, so animating the object's scale does not re-render the text.
    const Canvas* cv = canvas();
    const float scale = cv ? cv->scaleFactor() : localToWorld.ApplyVector({1, 0}).Magnitude() * context.PixelsPerUnit();
    if (scale <= 0) return;
    const Rect r = transform()->rect();
    const int col = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    Key key{std::max(1, static_cast<int>(std::lround(fontSize * scale))),
            bold,
            richText,
            (static_cast<std::uint32_t>(Color::ToByte(c.r)) << 16) |
                (static_cast<std::uint32_t>(Color::ToByte(c.g)) << 8) | Color::ToByte(c.b),
            horizontalOverflow == HorizontalWrapMode::Wrap && r.width > 0
                ? static_cast<int>(std::lround(r.width * scale))
                : 0,
            col,
            lineSpacing};
    if (!mHasRaster || !(key == mKey) || text != mRasterText || mContextSerial != context.serial()) {
        Release();
        mKey = key;
        mRasterText = text;
        mContextSerial = context.serial();
        mRasterScale = scale;
        mHasRaster = true;
        TextStyle style;
        style.fontSize = fontSize;
        style.unitsToPixels = scale;
        style.bold = bold;
        style.richText = richText;
        style.color = {c.r, c.g, c.b, 1};
        style.wrapWidth = static_cast<float>(key.wrap);
        style.align = static_cast<HorizontalAlign>(col);
        style.lineSpacing = lineSpacing;
        RasterizedText raster = RasterizeText(text, style);
        ++mRenderCount;
        if (raster.surface) {
            mTexture = SDL_CreateTextureFromSurface(context.sdl(), raster.surface);
            SDL_FreeSurface(raster.surface);
            if (mTexture) SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
            mTexW = raster.width;
            mTexH = raster.height;
        }
        mRenderedSize = {static_cast<float>(raster.width) / scale, static_cast<float>(raster.height) / scale};
    }
    if (!mTexture) return;
    const float w = static_cast<float>(mTexW) / mRasterScale, h = static_cast<float>(mTexH) / mRasterScale;
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    context.DrawTexture(mTexture, localToWorld, {x, y, w, h}, {1, 1, 1, c.a});
}

}  // namespace engine
