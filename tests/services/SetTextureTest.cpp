/*
 * Loads a small PNG written to a temporary folder into an image component and checks that the
 * callback runs whether or not the file can be read.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "services/Utils.h"
#include "support/TempFolder.h"

namespace {

// Steps frames until done is set (or 10 s of real time went by).
void StepUntil(engine::Scene& scene, const bool& done) {
    // The flag is taken by reference, so the loop sees the callback set it during a step. The
    // delay gives a load real time to finish, which stepping the scene's clock alone would not.
    for (int i = 0; i < 1000 && !done; ++i) {
        SDL_Delay(10);
        scene.Step(1, 0.02f);
    }
}

TEST(SetTexture, ShowsALocalPictureAndRunsTheCallbackEvenWhenItIsMissing) {
    testsupport::TempFolder folder;
    const std::string picture = (folder.Path() / "icon.png").string();
    // Width and height differ, so swapping them would show.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, picture.c_str()), 0);
    SDL_FreeSurface(surface);

    engine::Scene scene;
    auto* image = scene.CreateGameObject("picture")->AddComponent<engine::Image>();
    for (const std::string& url : {picture, "file://" + picture}) {
        // Emptied each round, so the second form of the address cannot pass with the sprite left
        // by the first.
        image->sprite = nullptr;
        bool done = false;
        Velmora::Utils::SetTexture(image, url, [&] { done = true; });
        StepUntil(scene, done);
        ASSERT_TRUE(done) << url;
        ASSERT_NE(image->sprite, nullptr) << url;
        EXPECT_EQ(image->sprite->width(), 3);
        EXPECT_EQ(image->sprite->height(), 2);
    }

    image->sprite = nullptr;
    bool done = false;
    Velmora::Utils::SetTexture(image, (folder.Path() / "missing.png").string(), [&] { done = true; });
    StepUntil(scene, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(image->sprite, nullptr);
}

}  // namespace
