// Checks a text picture composed from glyphs against SDL_ttf's own render of the whole string: the
// same size, every lit pixel in the text's colour, and coverage off by at most one step.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace rendertest {

// compose(pixels, pitch, width, height) draws the picture into cleared ARGB pixels; width and
// lineHeight are what the composer says the picture measures.
inline void ExpectComposedLikeRendered(TTF_Font* font, const char* text, std::uint32_t rgb, int width, int lineHeight,
                                       const std::function<void(void*, int, int, int)>& compose) {
    ASSERT_NE(font, nullptr);
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, colour);
    ASSERT_NE(rendered, nullptr);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(width, expected->w);
    EXPECT_EQ(lineHeight, TTF_FontLineSkip(font));
    const int w = expected->w, h = std::min(expected->h, lineHeight);
    std::vector<std::uint32_t> composed(static_cast<std::size_t>(w * h), 0u);
    compose(composed.data(), w * 4, w, h);
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(expected->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * expected->pitch);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = row[x], b = composed[static_cast<std::size_t>(y * w + x)];
            worst = std::max(worst, std::abs(static_cast<int>(a >> 24) - static_cast<int>(b >> 24)));
            if ((b >> 24) != 0) {
                EXPECT_EQ(b & 0xFFFFFFu, rgb & 0xFFFFFFu) << "at " << x << ", " << y;
            }
        }
    }
    SDL_FreeSurface(expected);
    EXPECT_LE(worst, 1);
}

}  // namespace rendertest
