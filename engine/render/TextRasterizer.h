// Turns a text into pixels: parses the rich-text tag <size=N>...</size> (N in the text's own units),
// breaks lines at '\n' and, given a width, between words, and renders the lines with SDL_ttf into one
// straight-alpha ARGB surface, each line aligned left, centre or right within the block.
// TTF_RenderUTF8_Blended allocates a surface per call, so callers cache the result until it changes.
#pragma once

#include <string>

#include "engine/core/Vector.h"

struct SDL_Surface;

namespace engine {

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 32;      // in the text's units
    float unitsToPixels = 1;  // pixel size = fontSize * unitsToPixels
    bool bold = false;
    bool richText = true;
    Color color = Color::White();  // alpha is left to the caller (texture alpha)
    float wrapWidth = 0;           // pixels; 0: no wrapping
    HorizontalAlign align = HorizontalAlign::Left;
    float lineSpacing = 1;
};

struct RasterizedText {
    SDL_Surface* surface = nullptr;  // owned by the caller; null when nothing is drawn
    int width = 0, height = 0;       // pixels
};

RasterizedText RasterizeText(const std::string& text, const TextStyle& style);
// The pixel size RasterizeText would give, without rendering.
Vector2 MeasureText(const std::string& text, const TextStyle& style);

}  // namespace engine
