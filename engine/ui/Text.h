// A UI text in its rect: content, font size (canvas units), bold, colour, alignment (horizontal and
// vertical), wrapping at the rect's width and explicit line breaks, line spacing, and the rich-text
// tag <size=N>...</size>. The text is rasterised at the canvas's pixel scale and kept as a texture
// until its content, size, colour (RGB), wrap width or alignment changes; alpha and the object's own
// scale (a bump animation) are applied when drawing, without rasterising again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

struct SDL_Texture;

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

    ~Text() override;

    // How many times the text was rasterised (each is a TTF render and a texture upload).
    int renderCount() const { return mRenderCount; }
    // The size of the rasterised text in canvas units (after the last draw).
    Vector2 renderedSize() const { return mRenderedSize; }

    void Draw(RenderContext& context, const Affine2& localToWorld) override;

private:
    // What the raster depends on besides the string itself (kept apart, so checking costs no copy).
    struct Key {
        int pixelSize = 0;
        bool bold = false, rich = true;
        std::uint32_t rgb = 0;
        int wrap = 0;
        int align = 0;
        float lineSpacing = 1;
        bool operator==(const Key&) const = default;
    };
    void Release();

    Key mKey;
    std::string mRasterText;
    SDL_Texture* mTexture = nullptr;
    std::uint64_t mContextSerial = 0;
    int mTexW = 0, mTexH = 0;
    float mRasterScale = 1;  // pixels per canvas unit when rasterised
    bool mHasRaster = false;
    int mRenderCount = 0;
    Vector2 mRenderedSize;
};

}  // namespace engine
