// Numbers composed from glyphs rendered once: the same picture as SDL_ttf's own rendering of the
// whole string, and no glyph rendered again while numbers change.
#include "engine/render/NumberGlyphs.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace rendertest {
namespace {

using engine::NumberGlyphs;

TEST(NumberGlyphs, TellsNumbersFromOtherTexts) {
    struct Case {
        const char* text;
        bool number;
    } cases[] = {{"0", true},          {"1234567890", true}, {"x60", true},       {"-5", true},
                 {"+12", true},        {"", false},          {"12 ", false},      {"1.5", false},
                 {"Best :  3", false}, {"X2", false},        {"<size=9>1", false}};
    for (const Case& c : cases) EXPECT_EQ(NumberGlyphs::IsNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(NumberGlyphs, ComposeTheSamePictureAsRenderingTheWholeString) {
    const std::uint32_t gold = 0xFAD050;
    for (const bool bold : {false, true}) {
        for (const int px : {17, 24, 36, 42, 63, 76}) {
            for (const char* number : {"0123456789", "x60", "-7", "+250", "144288", "1111", "999999"}) {
                SCOPED_TRACE(std::string(number) + (bold ? " bold " : " regular ") + std::to_string(px));
                TTF_Font* font = engine::Font::Get(bold, px);
                ASSERT_NE(font, nullptr);
                NumberGlyphs* glyphs = NumberGlyphs::Get(bold, px);
                ASSERT_NE(glyphs, nullptr);
                SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, number, SDL_Color{0xFA, 0xD0, 0x50, 255});
                ASSERT_NE(rendered, nullptr);
                SDL_Surface* expected = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(rendered);
                ASSERT_EQ(glyphs->Width(number), expected->w);
                ASSERT_EQ(glyphs->lineHeight(), TTF_FontLineSkip(font));
                const int w = expected->w, h = std::min(expected->h, glyphs->lineHeight());
                std::vector<std::uint32_t> composed(static_cast<std::size_t>(w * h), 0u);
                glyphs->Compose(number, gold, composed.data(), w * 4, w, h);
                int worst = 0;
                for (int y = 0; y < h; ++y) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch);
                    for (int x = 0; x < w; ++x) {
                        const std::uint32_t a = row[x], b = composed[static_cast<std::size_t>(y * w + x)];
                        const int alpha = std::abs(static_cast<int>(a >> 24) - static_cast<int>(b >> 24));
                        worst = std::max(worst, alpha);
                        if ((b >> 24) != 0) {
                            EXPECT_EQ(b & 0xFFFFFFu, gold) << "at " << x << ", " << y;
                        }
                    }
                }
                SDL_FreeSurface(expected);
                EXPECT_LE(worst, 1);
            }
        }
    }
}

TEST(NumberGlyphs, AreRenderedOncePerFontAndSize) {
    NumberGlyphs* glyphs = NumberGlyphs::Get(true, 29);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(NumberGlyphs::Get(true, 29), glyphs);
    std::vector<std::uint32_t> pixels(400 * 60);
    glyphs->Compose("0123456789x+-", 0xFFFFFF, pixels.data(), 400 * 4, 400, 60);
    const auto rendered = NumberGlyphs::glyphsRendered();
    for (int n = 0; n < 2000; n += 7) glyphs->Compose("x" + std::to_string(n), 0xFFFFFF, pixels.data(), 1600, 400, 60);
    EXPECT_EQ(NumberGlyphs::glyphsRendered(), rendered);
    NumberGlyphs* regular = NumberGlyphs::Get(false, 29);
    ASSERT_NE(regular, nullptr);
    EXPECT_NE(regular, glyphs);
}

}  // namespace
}  // namespace rendertest
