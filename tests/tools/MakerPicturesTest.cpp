// The maker's sample pictures are what the game takes from outside: read from their header within
// the limits, and decoded.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/PictureDecoder.h"
#include "support/TempFolder.h"

namespace {

TEST(MakerPictures, EveryCampaignPictureAndIconIsWithinThePictureLimitsAndDecodes) {
    const engine::PictureLimits limits;
    const struct {
        const char* folder;
        std::uint32_t width, height;
    } folders[] = {{"remote_config/pic", 360, 640}, {"remote_config/icon", 128, 128}};
    int checked = 0;
    for (const auto& folder : folders) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(BRICKFALL_MAKER_DATA) / folder.folder)) {
            const std::string path = entry.path().string();
            const engine::PictureHeader header = engine::ReadPictureHeader(testsupport::ReadBytes(path));
            EXPECT_EQ(header.format, engine::PictureFormat::Png) << path;
            EXPECT_EQ(header.width, folder.width) << path;
            EXPECT_EQ(header.height, folder.height) << path;
            EXPECT_EQ(engine::RefusalOf(header, limits), "") << path;
            const engine::DecodedPicture decoded = engine::DecodePictureFile(path, limits);
            ASSERT_NE(decoded.pixels, nullptr) << path << ": " << decoded.problem;
            EXPECT_EQ(decoded.pixels->w, static_cast<int>(folder.width)) << path;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 9);  // three campaigns, two pictures and an icon each
}

}  // namespace
