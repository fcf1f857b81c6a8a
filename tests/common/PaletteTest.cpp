// The game's palette and the one the art generator writes (assets/Textures/palette.json) are the same
// colours under the same names.
#include "common/Palette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace {

using engine::Color;

// Parses with exceptions off, so a missing or malformed file comes back as a discarded value
// instead of throwing. That value is not an object, and the is_object() assertion at the top of
// each test stops there. The check here is EXPECT_TRUE because the ASSERT macros need a function
// that returns void.
nlohmann::json GeneratedPalette() {
    std::ifstream in(std::string(BRICKFALL_SOURCE_ASSETS_DIR) + "/Textures/palette.json");
    EXPECT_TRUE(in.good()) << "assets/Textures/palette.json is missing";
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// "r, g, b, a" in bytes, so a mismatch reads like the palette file.
std::string Bytes(Color c) {
    return std::to_string(Color::ToByte(c.r)) + ", " + std::to_string(Color::ToByte(c.g)) + ", " +
           std::to_string(Color::ToByte(c.b)) + ", " + std::to_string(Color::ToByte(c.a));
}

std::string Bytes(const nlohmann::json& rgb) {
    // A wrongly shaped entry becomes text that no Color can produce, so it fails the comparison
    // and shows itself in the message.
    if (!rgb.is_array() || rgb.size() != 3) return "not an RGB triple: " + rgb.dump();
    // The triple carries no alpha, so 255 is filled in and a game colour that is not fully opaque
    // counts as a mismatch.
    return rgb[0].dump() + ", " + rgb[1].dump() + ", " + rgb[2].dump() + ", 255";
}

TEST(PaletteTest, BrickListsAreTheGeneratorsOnes) {
    const nlohmann::json file = GeneratedPalette();
    ASSERT_TRUE(file.is_object());
    const struct {
        const char* key;
        std::span<const Color> colors;
    } lists[] = {{"brick", palette::kBrick},
                 {"brick_double", palette::kBrickDouble},
                 {"brick_challenge", palette::kBrickChallenge}};
    for (const auto& list : lists) {
        ASSERT_TRUE(file.contains(list.key)) << list.key;
        const nlohmann::json& generated = file[list.key];
        // Fatal on purpose: the loop below indexes the JSON array by the game's count.
        ASSERT_EQ(generated.size(), list.colors.size()) << list.key;
        for (std::size_t i = 0; i < list.colors.size(); ++i) {
            EXPECT_EQ(Bytes(list.colors[i]), Bytes(generated[i])) << list.key << "[" << i << "]";
        }
    }
}

TEST(PaletteTest, EveryInterfaceColourIsTheGeneratorsOne) {
    const nlohmann::json file = GeneratedPalette();
    ASSERT_TRUE(file.is_object() && file.contains("ui"));
    const nlohmann::json& ui = file["ui"];
    for (const palette::Named& named : palette::kNamed) {
        // Indexing a const JSON object requires the key to exist, so this check has to come first.
        ASSERT_TRUE(ui.contains(named.name)) << named.name << " is not in palette.json";
        EXPECT_EQ(Bytes(named.color), Bytes(ui[named.name])) << named.name;
    }
}

}  // namespace
