#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/NumberGlyphs.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Room for this many more of the widest glyph, so a number that grows keeps its texture.
constexpr int kSpareGlyphs = 3;

}  // namespace

Text::~Text() { Release(); }

void Text::Release() {
    if (mTexture && RenderContext::IsAlive(mContextSerial)) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
    mHasRaster = false;
    mComposed = false;
    mCapacityW = mCapacityH = 0;
}

TextStyle Text::StyleAt(const Key& key, float scale) const {
    TextStyle style;
    style.fontSize = fontSize;
    style.unitsToPixels = scale;
    style.bold = key.bold;
    style.richText = key.rich;
    style.color = {static_cast<float>((key.rgb >> 16) & 255u) / 255.f,
                   static_cast<float>((key.rgb >> 8) & 255u) / 255.f, static_cast<float>(key.rgb & 255u) / 255.f, 1};
    style.wrapWidth = static_cast<float>(key.wrap);
    style.align = static_cast<HorizontalAlign>(key.align);
    style.lineSpacing = key.lineSpacing;
    return style;
}

int Text::FittedPixelSize(const Key& key, float scale) const {
    if (key.fitWidth <= 0 && key.fitHeight <= 0) return key.pixelSize;
    const bool number = NumberGlyphs::IsNumber(text);
    TextStyle style = StyleAt(key, scale);
    auto measure = [&](int px) -> Vector2 {
        if (number) {
            if (const NumberGlyphs* glyphs = NumberGlyphs::Get(key.bold, px)) {
                return {static_cast<float>(glyphs->Width(text)), static_cast<float>(glyphs->lineHeight())};
            }
            return {0, 0};
        }
        style.unitsToPixels = static_cast<float>(px) / fontSize;
        return MeasureText(text, style);
    };
    auto fits = [&](Vector2 size) {
        return size.x <= static_cast<float>(key.fitWidth) + 0.5f && size.y <= static_cast<float>(key.fitHeight) + 0.5f;
    };
    const int smallest = std::max(1, static_cast<int>(std::lround(resizeTextMinSize * scale)));
    int px = key.pixelSize;
    Vector2 size = measure(px);
    if (fits(size) || px <= smallest || size.x <= 0 || size.y <= 0) return px;
    // Text grows about in proportion to its size: start there and step down until it fits.
    const float k = std::min(static_cast<float>(key.fitWidth) / size.x, static_cast<float>(key.fitHeight) / size.y);
    px = std::clamp(static_cast<int>(std::floor(static_cast<float>(px) * k)), smallest, px - 1);
    while (px > smallest && !fits(measure(px))) --px;
    return px;
}

bool Text::ComposeNumber(RenderContext& context, int pixelSize, std::uint32_t rgb) {
    NumberGlyphs* glyphs = NumberGlyphs::Get(bold, pixelSize);
    if (!glyphs) return false;
    const int w = glyphs->Width(text), h = glyphs->lineHeight();
    if (w <= 0 || h <= 0) return false;
    if (!mComposed || w > mCapacityW || h > mCapacityH || mContextSerial != context.serial()) {
        Release();
        const int spare = kSpareGlyphs * glyphs->Width("8");
        mTexture =
            SDL_CreateTexture(context.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w + spare, h);
        if (!mTexture) return false;
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
        mCapacityW = w + spare;
        mCapacityH = h;
        mComposed = true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, w, h};
    if (SDL_LockTexture(mTexture, &area, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < h; ++y)
        std::memset(static_cast<std::uint8_t*>(pixels) + y * pitch, 0, static_cast<std::size_t>(w) * 4);
    glyphs->Compose(text, rgb, pixels, pitch, w, h);
    SDL_UnlockTexture(mTexture);
    mTexW = w;
    mTexH = h;
    return true;
}

void Text::MakePicture(RenderContext& context, const Key& key, float scale) {
    const int px = FittedPixelSize(key, scale);
    mDrawnFontSize = static_cast<float>(px) / scale;
    mRasterScale = scale;  // a fitted text is drawn at its own pixel size too
    ++mRenderCount;
    if (NumberGlyphs::IsNumber(text) && ComposeNumber(context, px, key.rgb)) {
        mContextSerial = context.serial();
        mRenderedSize = {static_cast<float>(mTexW) / mRasterScale, static_cast<float>(mTexH) / mRasterScale};
        return;
    }
    Release();
    mContextSerial = context.serial();
    TextStyle style = StyleAt(key, scale);
    style.unitsToPixels = static_cast<float>(px) / fontSize;
    RasterizedText raster = RasterizeText(text, style);
    if (raster.surface) {
        mTexture = SDL_CreateTextureFromSurface(context.sdl(), raster.surface);
        SDL_FreeSurface(raster.surface);
        if (mTexture) SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
    }
    mTexW = raster.width;
    mTexH = raster.height;
    mRenderedSize = {static_cast<float>(raster.width) / mRasterScale, static_cast<float>(raster.height) / mRasterScale};
}

void Text::Draw(RenderContext& context, const Affine2& localToWorld) {
    if (text.empty()) return;
    const Color c = drawColor();
    if (c.a <= 0.002f) return;
    // Rasterise at the canvas's scale, so animating the object's scale does not re-render the text.
    const Canvas* cv = canvas();
    const float scale = cv ? cv->scaleFactor() : localToWorld.ApplyVector({1, 0}).Magnitude() * context.PixelsPerUnit();
    if (scale <= 0 || fontSize <= 0) return;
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
            lineSpacing,
            resizeTextForBestFit ? static_cast<int>(std::floor(r.width * scale)) : 0,
            resizeTextForBestFit ? static_cast<int>(std::floor(r.height * scale)) : 0};
    if (!mHasRaster || !(key == mKey) || text != mRasterText || mContextSerial != context.serial()) {
        mKey = key;
        mRasterText = text;
        MakePicture(context, key, scale);
        mHasRaster = true;
    }
    if (!mTexture) return;
    const float w = static_cast<float>(mTexW) / mRasterScale, h = static_cast<float>(mTexH) / mRasterScale;
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    const SDL_Rect source{0, 0, mTexW, mTexH};
    context.DrawTexture(mTexture, localToWorld, {x, y, w, h}, {1, 1, 1, c.a}, mComposed ? &source : nullptr);
}

}  // namespace engine
