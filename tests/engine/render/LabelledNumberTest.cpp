// A label and a number ("Best :  38"): which texts are one, and the label rendered once with the
// number composed behind it gives the picture SDL_ttf renders for the whole string.
#include "engine/render/LabelledNumber.h"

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

using engine::LabelledNumber;

TEST(LabelledNumber, TellsALabelAndANumberFromOtherTexts) {
    constexpr std::size_t kNone = std::string_view::npos;
    const struct Case {
        const char* text;
        std::size_t numberStart;
    } cases[] = {
        {"Best :  38", 8},        {"Level 12", 6},         {"Coins x3", 6},
        {"Best :  ", kNone},      {"38", kNone},           {"Level12", kNone},
        {"Max", kNone},           {"Best x", kNone},       {"Level   2   Checkpoint", kNone},
        {"<b>Best</b> 3", kNone}, {"Two\nlines 4", kNone}, {"", kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(LabelledNumber::NumberStart(c.text), c.numberStart) << '"' << c.text << '"';
}

TEST(LabelledNumber, ComposesThePictureOfTheWholeString) {
    const std::uint32_t soft = 0xB4BEDC;
    for (const bool bold : {false, true}) {
        for (const int px : {17, 30, 44, 63}) {
            LabelledNumber labelled;
            for (const char* text : {"Best :  38", "Best :  1", "Best :  2048", "Level 7", "Level 100", "Score x12"}) {
                SCOPED_TRACE(std::string(text) + (bold ? " bold " : " regular ") + std::to_string(px));
                const std::string_view whole = text;
                const std::size_t start = LabelledNumber::NumberStart(whole);
                ASSERT_NE(start, std::string_view::npos);
                ASSERT_TRUE(labelled.Prepare(whole.substr(0, start), bold, px, soft));
                TTF_Font* font = engine::Font::Get(bold, px);
                SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{0xB4, 0xBE, 0xDC, 255});
                ASSERT_NE(rendered, nullptr);
                SDL_Surface* expected = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(rendered);
                const std::string_view number = whole.substr(start);
                ASSERT_EQ(labelled.Width(number), expected->w);
                ASSERT_EQ(labelled.lineHeight(), TTF_FontLineSkip(font));
                const int w = expected->w, h = std::min(expected->h, labelled.lineHeight());
                std::vector<std::uint32_t> composed(static_cast<std::size_t>(w * h), 0u);
                labelled.Compose(number, composed.data(), w * 4, w, h);
                int worst = 0;
                for (int y = 0; y < h; ++y) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch);
                    for (int x = 0; x < w; ++x) {
                        const std::uint32_t a = row[x], b = composed[static_cast<std::size_t>(y * w + x)];
                        worst = std::max(worst, std::abs(static_cast<int>(a >> 24) - static_cast<int>(b >> 24)));
                        if ((b >> 24) != 0) {
                            EXPECT_EQ(b & 0xFFFFFFu, soft) << "at " << x << ", " << y;
                        }
                    }
                }
                SDL_FreeSurface(expected);
                EXPECT_LE(worst, 1);
            }
        }
    }
}

}  // namespace
}  // namespace rendertest
