/*
 * Turns a string into a texture and draws it aligned in its rect. Draw reduces the settings to a
 * Key in pixels and calls MakePicture only when the key, the string or the renderer has changed.
 * MakePicture settles the pixel size, tries to compose the text from ready glyphs, and falls back
 * to rasterising the whole string. The picture's size, scale and renderer serial are kept beside
 * the textures, because later draws place and release them by these values.
 */
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/Font.h"
#include "engine/render/NumberGlyphs.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Room for this many more of the widest glyph, so a number that grows keeps its texture.
constexpr int kSpareGlyphs = 3;

}  // namespace

Text::~Text() { Release(); }

// Textures go only if the renderer that made them is alive, so mContextSerial must still be theirs
// when this is called. The surface belongs to no renderer and is always freed. mDrawnStretched is
// left as it is, so the next picture gets its twin at once.
void Text::Release() {
    for (SDL_Texture*& texture : {std::ref(mTexture), std::ref(mStretchedTexture)}) {
        if (texture && RenderContext::IsAlive(mContextSerial)) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (mRaster) SDL_FreeSurface(mRaster);
    mRaster = nullptr;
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
    // Unpacks 0xRRGGBB: 0xFF8000 gives 1, 128/255 and 0. Alpha is 1 because Draw applies the real
    // alpha when copying.
    style.color = {static_cast<float>((key.rgb >> 16) & 255u) / 255.f,
                   static_cast<float>((key.rgb >> 8) & 255u) / 255.f, static_cast<float>(key.rgb & 255u) / 255.f, 1};
    style.wrapWidth = static_cast<float>(key.wrap);
    style.align = static_cast<HorizontalAlign>(key.align);
    style.lineSpacing = key.lineSpacing;
    return style;
}

// Measures at the full size first and returns it if it fits. Otherwise it scales by the tighter
// axis and steps down. For example, 40 px measuring 400 by 48 in a space of 300 by 60 gives k =
// 0.75, so the search starts at 30 px. The smallest size is returned even if the text still
// overflows there.
int Text::FittedPixelSize(const Key& key, float scale) const {
    if (key.fitWidth <= 0 && key.fitHeight <= 0) return key.pixelSize;
    const bool number = NumberGlyphs::IsNumber(text);
    const std::size_t labelEnd = number ? std::string::npos : LabelledNumber::NumberStart(text);
    TextStyle style = StyleAt(key, scale);
    auto measure = [&](int px) -> Vector2 {
        if (number) {
            if (const NumberGlyphs* glyphs = NumberGlyphs::Get(key.bold, px)) {
                return {static_cast<float>(glyphs->Width(text)), static_cast<float>(glyphs->lineHeight())};
            }
            // An empty size ends the search at the first measurement, leaving the full size.
            return {0, 0};
        }
        // A view, so cutting it into label and number copies no string.
        const std::string_view whole = text;
        // A label and a number that stays on one line measures as it is composed.
        if (labelEnd != std::string::npos &&
            mLabelledNumber.Prepare(whole.substr(0, labelEnd), key.bold, px, key.rgb)) {
            const int width = mLabelledNumber.Width(whole.substr(labelEnd));
            if (key.wrap <= 0 || width <= key.wrap) {
                return {static_cast<float>(width), static_cast<float>(mLabelledNumber.lineHeight())};
            }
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
    // The upper bound px - 1 skips the size already known not to fit. It cannot fall below
    // smallest, because px > smallest was checked above.
    px = std::clamp(static_cast<int>(std::floor(static_cast<float>(px) * k)), smallest, px - 1);
    while (px > smallest && !fits(measure(px))) --px;
    return px;
}

// Expects mTexW, mTexH, mNumberStart and, for a labelled number, mLabelledNumber to be set for
// this picture already. A false result makes MakePicture rasterise the text instead.
bool Text::ComposeInto(SDL_Texture* texture, int pixelSize, std::uint32_t rgb) {
    NumberGlyphs* glyphs = NumberGlyphs::Get(bold, pixelSize);
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, mTexW, mTexH};
    if (!glyphs || !texture || SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) return false;
    // A locked streaming texture does not promise its old contents, so the area is cleared before
    // glyphs are written. Rows are stepped by pitch, which may be larger than the width times 4.
    for (int y = 0; y < mTexH; ++y) {
        std::memset(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, 0,
                    static_cast<std::size_t>(mTexW) * 4);
    }
    if (mNumberStart > 0) {
        mLabelledNumber.Compose(std::string_view(text).substr(mNumberStart), pixels, pitch, mTexW, mTexH);
    } else {
        glyphs->Compose(text, rgb, pixels, pitch, mTexW, mTexH);
    }
    SDL_UnlockTexture(texture);
    return true;
}

SDL_Texture* Text::NewComposedTexture(RenderContext& context) const {
    SDL_Texture* texture =
        SDL_CreateTexture(context.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mCapacityW, mCapacityH);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

bool Text::ComposeNumber(RenderContext& context, const Key& key, int pixelSize) {
    const std::uint32_t rgb = key.rgb;
    // A label and a number is composed on one line, as the full renderer would lay it out at this size.
    const std::size_t start = NumberGlyphs::IsNumber(text) ? 0 : LabelledNumber::NumberStart(text);
    if (start == std::string::npos) return false;  // other texts are rendered, and need no glyph set
    NumberGlyphs* glyphs = NumberGlyphs::Get(bold, pixelSize);
    if (!glyphs) return false;
    // Fitting may have left the label prepared at a trial size, so it is prepared again at the
    // final one.
    if (start > 0 && !mLabelledNumber.Prepare(std::string_view(text).substr(0, start), bold, pixelSize, rgb)) {
        return false;
    }
    const int w = start > 0 ? mLabelledNumber.Width(std::string_view(text).substr(start)) : glyphs->Width(text);
    const int h = glyphs->lineHeight();
    // A label may wrap at its spaces where a bare number never does.
    if (w <= 0 || h <= 0 || (start > 0 && key.wrap > 0 && w > key.wrap)) return false;
    mNumberStart = start;
    // The texture is kept while the new picture fits in it. With an "8" 20 px wide and a first
    // number of 40 px, the capacity is 100 px, so numbers up to that width reuse it. The height
    // has no spare room.
    if (!mComposed || w > mCapacityW || h > mCapacityH || mContextSerial != context.serial()) {
        Release();
        mCapacityW = w + kSpareGlyphs * glyphs->Width("8");
        mCapacityH = h;
        mTexture = NewComposedTexture(context);
        if (mDrawnStretched) mStretchedTexture = NewComposedTexture(context);
        if (!mTexture) return false;
        mComposed = true;
    }
    mTexW = w;
    mTexH = h;
    return ComposeInto(mTexture, pixelSize, rgb) &&
           (!mStretchedTexture || ComposeInto(mStretchedTexture, pixelSize, rgb));
}

void Text::MakeStretchedTwin(RenderContext& context) {
    mDrawnStretched = true;
    if (mComposed) {
        mStretchedTexture = NewComposedTexture(context);
        // Composes from the current key and size, so both textures show the same picture.
        if (mStretchedTexture && !ComposeInto(mStretchedTexture, mPixelSize, mKey.rgb)) {
            SDL_DestroyTexture(mStretchedTexture);
            mStretchedTexture = nullptr;
        }
    } else if (mRaster) {
        mStretchedTexture = SDL_CreateTextureFromSurface(context.sdl(), mRaster);
        if (mStretchedTexture) SDL_SetTextureBlendMode(mStretchedTexture, SDL_BLENDMODE_BLEND);
    }
}

void Text::MakePicture(RenderContext& context, const Key& key, float scale) {
    mPixelSize = FittedPixelSize(key, scale);
    const int px = mPixelSize;
    mDrawnFontSize = static_cast<float>(px) / scale;
    mRasterScale = scale;  // a fitted text is drawn at its own pixel size too
    ++mRenderCount;
    if (ComposeNumber(context, key, px)) {
        // Set only after ComposeNumber, which compares the old serial with the context's to decide
        // whether its texture can stay.
        mContextSerial = context.serial();
        mRenderedSize = {static_cast<float>(mTexW) / mRasterScale, static_cast<float>(mTexH) / mRasterScale};
        return;
    }
    Release();
    mContextSerial = context.serial();
    TextStyle style = StyleAt(key, scale);
    // Replaces the canvas scale so that fontSize times this gives exactly px; the wrap width is
    // already in pixels and stays.
    style.unitsToPixels = static_cast<float>(px) / fontSize;
    RasterizedText raster = RasterizeText(text, style);
    mRaster = raster.surface;  // kept for a stretched twin
    if (mRaster) {
        mTexture = SDL_CreateTextureFromSurface(context.sdl(), mRaster);
        if (mTexture) SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
        if (mDrawnStretched) MakeStretchedTwin(context);
    }
    mTexW = raster.width;
    mTexH = raster.height;
    mRenderedSize = {static_cast<float>(raster.width) / mRasterScale, static_cast<float>(raster.height) / mRasterScale};
}

// Covers more than Key does: the rect's position, the alpha and the vertical alignment change what
// is seen without needing a new raster.
std::uint64_t Text::Look() const {
    LookHash h;
    h.Add(std::string_view(text)).Add(fontSize).Add(bold).Add(richText).Add(static_cast<int>(alignment));
    h.Add(static_cast<int>(horizontalOverflow)).Add(lineSpacing).Add(resizeTextForBestFit).Add(resizeTextMinSize);
    h.Add(drawColor()).Add(transform()->rect()).Add(Font::Generation());
    return h.value();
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
    // The anchors are listed row by row in threes: MiddleRight is 5, giving column 2 and row 1.
    const int col = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // At fontSize 32 and scale 1.5 the pixel size is 48. Alpha is left out, so a fade keeps the
    // raster. The fit sizes are rounded down, while a wrap of 0 means no wrapping.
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
        // Set after MakePicture, since Release clears it on the way. It is set even if no texture
        // resulted, so a failed picture is not retried until something it depends on changes.
        mHasRaster = true;
    }
    if (!mTexture) return;
    const float w = static_cast<float>(mTexW) / mRasterScale, h = static_cast<float>(mTexH) / mRasterScale;
    // Back in canvas units, with y pointing up. A text 80 wide centred in a rect from -100 with
    // width 200 starts at -40; the top row hangs from r.y + r.height.
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    const Rect drawn{x, y, w, h};
    const bool stretched = context.Stretches(localToWorld, drawn, mTexW, mTexH);
    if (stretched && !mStretchedTexture) {
        MakeStretchedTwin(context);  // once: from now on it keeps both textures
        if (!mStretchedTexture) return;
    }
    const SDL_Rect source{0, 0, mTexW, mTexH};
    // The tint is white because the colour is already in the pixels. A composed texture may be
    // larger than its picture, so only the used part is copied.
    context.DrawTexture(stretched ? mStretchedTexture : mTexture, localToWorld, drawn, {1, 1, 1, c.a},
                        mComposed ? &source : nullptr);
}

}  // namespace engine
