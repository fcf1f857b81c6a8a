// CPU work on 32-bit ARGB surfaces behind the renderer's baked textures: filtered resampling (area
// average when shrinking, bilinear when growing, in premultiplied alpha so edges keep their colour),
// turning, tinting, and the fill masks of filled images. All functions leave straight-alpha ARGB pixels.
#pragma once

#include <SDL2/SDL_rect.h>

#include "engine/core/Vector.h"

struct SDL_Surface;

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

// Creates a transparent ARGB8888 surface.
SDL_Surface* CreateArgbSurface(int width, int height);
// Resamples src's region into dst's region, replacing the pixels there.
void ResampleRegion(const SDL_Surface* src, SDL_Rect srcRect, SDL_Surface* dst, SDL_Rect dstRect);
// A new surface holding src turned about its centre by `degrees` clockwise on screen (bilinear, in
// premultiplied alpha), large enough for the turned picture and centred like src.
SDL_Surface* TurnedCopy(const SDL_Surface* src, float degrees);
// How far src looks from itself turned by `degrees`: the mean over its visible pixels of the largest
// channel difference (premultiplied, 0..255).
float TurnDifference(const SDL_Surface* src, float degrees);
// Mirrors the surface in place: left for right, top for bottom, or both.
void FlipSurface(SDL_Surface* surface, bool horizontal, bool vertical);
// Whether every pixel is fully opaque.
bool IsOpaque(const SDL_Surface* surface);
// Multiplies every pixel by the colour (alpha included).
void TintSurface(SDL_Surface* surface, Color color);
// Clears what a fill amount below 1 hides. origin: Horizontal 0 left, 1 right; Vertical 0 bottom,
// 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
void MaskFill(SDL_Surface* surface, FillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine
