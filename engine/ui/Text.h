// A UI text in its rect: content, font size (canvas units), bold, colour, alignment (horizontal and
// vertical), wrapping at the rect's width and explicit line breaks, line spacing, the rich-text tag
// <size=N>...</size>, and best fit (the font shrinks, down to a smallest size, until the text fits
// its rect). The text is rasterised at the canvas's pixel scale and kept as a texture until its
// content, size, colour (RGB), wrap width, rect (with best fit) or alignment changes; alpha and the
// object's own scale (a bump animation) are applied when drawing, without rasterising again. A number
// (digits, "x", signs) is composed from glyphs rendered once per font and size into a texture the text
// keeps, so a changing number renders no text and allocates nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/LabelledNumber.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 8;  // canvas units; the largest size is fontSize

    ~Text() override;

    // How many times the text's picture was made (a TTF render, or a number composed from glyphs).
    int renderCount() const { return mRenderCount; }
    // The font size drawn last, in canvas units (below fontSize when best fit shrank it).
    float drawnFontSize() const { return mDrawnFontSize; }
    // The size of the rasterised text in canvas units (after the last draw).
    Vector2 renderedSize() const { return mRenderedSize; }

    void Draw(RenderContext& context, const Affine2& localToWorld) override;
    std::uint64_t Look() const override;

private:
    // What the raster depends on besides the string itself (kept apart, so checking costs no copy).
    struct Key {
        int pixelSize = 0;
        bool bold = false, rich = true;
        std::uint32_t rgb = 0;
        int wrap = 0;
        int align = 0;
        float lineSpacing = 1;
        int fitWidth = 0, fitHeight = 0;  // pixels; 0 without best fit
        bool operator==(const Key&) const = default;
    };
    void Release();
    // Makes the picture for the key at a pixel scale: a number, or a label and a number, from
    // glyphs; anything else rendered.
    void MakePicture(RenderContext& context, const Key& key, float scale);
    bool ComposeNumber(RenderContext& context, const Key& key, int pixelSize);
    bool ComposeInto(SDL_Texture* texture, int pixelSize, std::uint32_t rgb);
    SDL_Texture* NewComposedTexture(RenderContext& context) const;
    // Makes the second texture from the picture in hand, without rendering the text again.
    void MakeStretchedTwin(RenderContext& context);
    int FittedPixelSize(const Key& key, float scale) const;
    TextStyle StyleAt(const Key& key, float scale) const;

    Key mKey;
    std::string mRasterText;
    // The picture twice once the text has been drawn stretched (a bump): SDL's software renderer
    // rebuilds a texture's copy routine, and allocates, whenever one texture switches between plain
    // and stretched copies, so each kind of copy keeps its own texture.
    SDL_Texture* mTexture = nullptr;
    SDL_Texture* mStretchedTexture = nullptr;
    bool mDrawnStretched = false;
    SDL_Surface* mRaster = nullptr;  // a rendered (not composed) text's pixels, for its twin
    int mPixelSize = 0;              // the font's pixel size drawn
    std::uint64_t mContextSerial = 0;
    int mTexW = 0, mTexH = 0;
    int mCapacityW = 0, mCapacityH = 0;  // the texture's own size when it holds a composed number
    bool mComposed = false;
    std::size_t mNumberStart = 0;  // where the composed number begins (after its label)
    // The label of a composed label and number, at the size last measured or drawn.
    mutable LabelledNumber mLabelledNumber;
    float mRasterScale = 1;  // pixels per canvas unit when rasterised
    bool mHasRaster = false;
    int mRenderCount = 0;
    Vector2 mRenderedSize;
    float mDrawnFontSize = 0;
};

}  // namespace engine
