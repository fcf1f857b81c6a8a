// The shop's skin table against the art: one sprite per skin id, and the art generator's name for each
// skin is the shop's name (the art writes the words one space apart, the shop three).
#include "game/ui/SkinTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/DataTheme.h"

namespace {

std::string Textures() { return std::string(BRICKFALL_SOURCE_ASSETS_DIR) + "/Textures"; }

// "Tennis   Ball" as the art names it: "Tennis Ball".
std::string OneSpaceApart(std::string name) {
    for (std::size_t at = name.find("   "); at != std::string::npos; at = name.find("   ", at + 1)) {
        name.replace(at, 3, " ");
    }
    return name;
}

TEST(SkinTableTest, EverySkinIsTheArtsSkinUnderTheSameName) {
    std::ifstream in(Textures() + "/palette.json");
    ASSERT_TRUE(in.good());
    const nlohmann::json palette = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(palette.is_object() && palette.contains("skins") && palette["skins"].is_array());
    const nlohmann::json& artNames = palette["skins"];

    ASSERT_EQ(kSkinTable.size(), static_cast<std::size_t>(DataTheme::kSkinCount));
    ASSERT_EQ(artNames.size(), kSkinTable.size());
    for (std::size_t id = 0; id < kSkinTable.size(); ++id) {
        EXPECT_EQ(OneSpaceApart(kSkinTable[id].name), artNames[id].get<std::string>()) << "skin " << id;
        char sprite[32];
        std::snprintf(sprite, sizeof sprite, "/Skin/skin_%02zu.png", id);
        EXPECT_TRUE(std::filesystem::is_regular_file(Textures() + sprite)) << sprite;
    }
}

TEST(SkinTableTest, WordsOfANameAreThreeSpacesApart) {
    for (const SkinPrice& skin : kSkinTable) {
        const std::string name = skin.name;
        ASSERT_FALSE(name.empty());
        EXPECT_NE(name.front(), ' ') << '"' << name << '"';
        EXPECT_NE(name.back(), ' ') << '"' << name << '"';
        for (std::size_t at = name.find(' '); at != std::string::npos;) {
            const std::size_t end = name.find_first_not_of(' ', at);
            EXPECT_EQ(end - at, 3u) << '"' << name << "\" has " << end - at << " spaces between words";
            at = name.find(' ', end);
        }
    }
}

}  // namespace
