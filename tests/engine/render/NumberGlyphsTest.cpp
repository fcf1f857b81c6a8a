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

#include "engine/render/ComposedTextCheck.h"
#include "engine/render/Font.h"

namespace rendertest {
namespace {

using engine::NumberGlyphs;

// Checks which strings count as numbers, that their composed pictures match SDL_ttf's, and that
// glyphs are reused. Get hands out one shared glyph set per weight and size, and Compose draws
// from it into a pixel buffer owned by the caller. The count of rendered glyphs is read through
// the class, not a set, so the last test compares two readings instead of expecting a fixed value.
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
            // The strings cover each digit, the three signs x, - and +, and runs of one repeated
            // digit, where a spacing error would add up.
            for (const char* number : {"0123456789", "x60", "-7", "+250", "144288", "1111", "999999"}) {
                SCOPED_TRACE(std::string(number) + (bold ? " bold " : " regular ") + std::to_string(px));
                NumberGlyphs* glyphs = NumberGlyphs::Get(bold, px);
                ASSERT_NE(glyphs, nullptr);
                ExpectComposedLikeRendered(
                    engine::Font::Get(bold, px), number, gold, glyphs->Width(number), glyphs->lineHeight(),
                    [&](void* pixels, int pitch, int w, int h) { glyphs->Compose(number, gold, pixels, pitch, w, h); });
            }
        }
    }
}

TEST(NumberGlyphs, AreRenderedOncePerFontAndSize) {
    NumberGlyphs* glyphs = NumberGlyphs::Get(true, 29);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(NumberGlyphs::Get(true, 29), glyphs);
    std::vector<std::uint32_t> pixels(400 * 60);
    // Draws each character a number may hold once, so later calls find them all ready; the counter
    // is read only after this.
    glyphs->Compose("0123456789x+-", 0xFFFFFF, pixels.data(), 400 * 4, 400, 60);
    const auto rendered = NumberGlyphs::glyphsRendered();
    // The pitch is in bytes: 400 pixels of 4 bytes make 1600. The buffer is not cleared between
    // numbers, as only the counter matters here.
    for (int n = 0; n < 2000; n += 7) glyphs->Compose("x" + std::to_string(n), 0xFFFFFF, pixels.data(), 1600, 400, 60);
    EXPECT_EQ(NumberGlyphs::glyphsRendered(), rendered);
    NumberGlyphs* regular = NumberGlyphs::Get(false, 29);
    ASSERT_NE(regular, nullptr);
    EXPECT_NE(regular, glyphs);
}

}  // namespace
}  // namespace rendertest
