// A label and a number ("Best :  38"): which texts are one, and the label rendered once with the
// number composed behind it gives the picture SDL_ttf renders for the whole string.
#include "engine/render/LabelledNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/ComposedTextCheck.h"
#include "engine/render/Font.h"

namespace rendertest {
namespace {

using engine::LabelledNumber;

// Splits texts such as "Level 12" into a label and a number, then checks that putting the two
// together gives the same picture as rendering the text whole. The split index links the steps:
// the part before it goes to Prepare, and the part from it on goes to Width and Compose. Prepare
// has to come first, since both calls rely on the label it was given.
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
    // In "Coins x3" the index is 6, not 7, because the x counts as part of the number.
    for (const Case& c : cases) EXPECT_EQ(LabelledNumber::NumberStart(c.text), c.numberStart) << '"' << c.text << '"';
}

TEST(LabelledNumber, ComposesThePictureOfTheWholeString) {
    const std::uint32_t soft = 0xB4BEDC;
    for (const bool bold : {false, true}) {
        for (const int px : {17, 30, 44, 63}) {
            // Shared by all the texts of one size, so Prepare meets both a repeated label with a
            // new number and a changed label.
            LabelledNumber labelled;
            for (const char* text : {"Best :  38", "Best :  1", "Best :  2048", "Level 7", "Level 100", "Score x12"}) {
                SCOPED_TRACE(std::string(text) + (bold ? " bold " : " regular ") + std::to_string(px));
                const std::string_view whole = text;
                const std::size_t start = LabelledNumber::NumberStart(whole);
                ASSERT_NE(start, std::string_view::npos);
                // The label keeps its trailing spaces: "Best :  38" is cut at 8 into "Best :  "
                // and "38", so the gap belongs to the label's picture.
                ASSERT_TRUE(labelled.Prepare(whole.substr(0, start), bold, px, soft));
                const std::string_view number = whole.substr(start);
                ExpectComposedLikeRendered(
                    engine::Font::Get(bold, px), text, soft, labelled.Width(number), labelled.lineHeight(),
                    [&](void* pixels, int pitch, int w, int h) { labelled.Compose(number, pixels, pitch, w, h); });
            }
        }
    }
}

}  // namespace
}  // namespace rendertest
