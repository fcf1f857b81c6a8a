/*
 * Draws small scenes into an offscreen surface and checks the result by pixel colour, by the
 * number of textures baked and by the number kept in the cache. Each test builds an
 * OffscreenScene, adds objects to it, runs one or more frames and only then reads pixels or
 * counters, because changes to objects show up in the next frame. Sprites are solid colours, so
 * that an expected pixel follows from the tint, the alpha and the background alone. World
 * positions turn into pixels as x = 360 + 100 * x and y = 640 - 100 * y at the default size.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenScene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;

// Makes an opaque 8 x 8 picture of one colour. Being uniform, it can be stretched to whatever size
// a test asks for and still give the same colour at each inner pixel. White is used where the tint
// alone should decide the result.
engine::Sprite* SolidSprite(const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return Sprite::Create(s, name);
}

// The default camera shows 12.8 world units over 1280 pixels: 100 pixels per unit, the world origin
// at pixel (360, 640).
struct SpriteCase {
    const char* name;
    // A function rather than a sprite, so that the picture is made inside the loop, once the
    // case's scene and its trace exist.
    Sprite* (*sprite)();
    Color tint;
    Rgba expected;
};

TEST(Renderer, SpriteOfKnownColourLandsOnItsPixels) {
    const SpriteCase cases[] = {
        {"plain", [] { return SolidSprite("green", 10, 200, 30); }, Color::White(), {10, 200, 30, 255}},
        {"tinted",
         [] { return SolidSprite("white", 255, 255, 255); },
         Color::FromRGBA(240, 180, 30),
         {240, 180, 30, 255}},
        {"missing",
         [] {
             engine::LogCapture log;
             Sprite* s = Sprite::Load("Textures/no_such_sprite");
             EXPECT_TRUE(log.Contains("sprite not found: Textures/no_such_sprite"));
             return s;
         },
         Color::FromRGBA(60, 100, 230),
         {60, 100, 230, 255}},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenScene s;
        GameObject* go = s.scene.CreateGameObject("Brick");
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = c.sprite();
        sr->color = c.tint;
        sr->SetSize({1, 1});
        go->transform()->SetPosition({0.5f, -1.f, 0});  // pixels x 360..460, y 690..790
        s.Frame();
        // The inner probes sit one pixel inside two opposite corners and at the middle. The outer
        // ones stay two pixels clear of the left and bottom edges, which leaves room for rounding
        // at the border itself.
        EXPECT_EQ(s.Pixel(361, 691), c.expected);
        EXPECT_EQ(s.Pixel(410, 740), c.expected);
        EXPECT_EQ(s.Pixel(459, 789), c.expected);
        EXPECT_EQ(s.Pixel(358, 740), (Rgba{10, 20, 30, 255}));
        EXPECT_EQ(s.Pixel(410, 792), (Rgba{10, 20, 30, 255}));
    }
}

// All squares are 100 pixels wide and centred on y 640: the parent covers x 310 to 410, the child
// 360 to 460 and the later root 260 to 360. Each probe at 400, 320 or 330 therefore falls where
// two of them overlap, and its colour tells which was drawn last.
TEST(Renderer, HierarchyOrderSortingOrderAndInactiveObjects) {
    OffscreenScene s;
    Sprite* white = SolidSprite("white", 255, 255, 255);
    auto square = [&](const char* name, Color c, engine::Transform* parent) {
        auto* sr = s.scene.CreateGameObject(name, parent)->AddComponent<SpriteRenderer>();
        sr->sprite = white;
        sr->color = c;
        sr->SetSize({1, 1});
        return sr;
    };
    SpriteRenderer* parent = square("Parent", Color::FromRGBA(255, 0, 0), nullptr);
    SpriteRenderer* child = square("Child", Color::FromRGBA(0, 255, 0), parent->transform());
    // A local offset: the parent stands at the origin, so the child's centre lands at pixel x 410.
    child->transform()->SetLocalPositionX(0.5f);
    SpriteRenderer* later = square("Later", Color::FromRGBA(0, 0, 255), nullptr);
    later->transform()->SetLocalPositionX(-0.5f);
    s.Frame();
    EXPECT_EQ(s.Pixel(400, 640), (Rgba{0, 255, 0, 255})) << "a child draws over its parent";
    EXPECT_EQ(s.Pixel(320, 640), (Rgba{0, 0, 255, 255})) << "a later root draws over an earlier one";

    // Only the sorting order changes here, not the place in the hierarchy, so the swap at the
    // overlap comes from the order alone.
    later->sortingOrder = -1;
    s.Frame();
    EXPECT_EQ(s.Pixel(330, 640), (Rgba{255, 0, 0, 255})) << "a lower sorting order goes underneath";

    parent->gameObject()->SetActive(false);
    s.Frame();
    EXPECT_EQ(s.Pixel(400, 640), (Rgba{10, 20, 30, 255})) << "an inactive object and its children are not drawn";
    // Pixel 300 belongs to the later root alone, so it stays blue when the parent's branch is
    // switched off.
    EXPECT_EQ(s.Pixel(300, 640), (Rgba{0, 0, 255, 255}));
}

// Twenty sprites share one picture and one size and alternate between two tints, so two bakes must
// serve them all, both in the first frame and in the ten that follow.
TEST(Renderer, TintedCopiesAreBakedOnceAndReused) {
    OffscreenScene s;
    Sprite* white = SolidSprite("white", 255, 255, 255);
    for (int i = 0; i < 20; ++i) {
        auto* sr = s.scene.CreateGameObject("Brick")->AddComponent<SpriteRenderer>();
        sr->sprite = white;
        sr->color = i % 2 ? Color::FromRGBA(60, 100, 230) : Color::FromRGBA(0, 180, 180);
        sr->SetSize({0.92f, 0.92f});
        // Centres run from pixel x 60 to 630, which keeps each 92-pixel brick fully on the screen,
        // so none can be left out of the count for being out of view.
        sr->transform()->SetPosition({-3.f + 0.3f * static_cast<float>(i), 0, 0});
    }
    s.Frame();
    const auto baked = s.renderer->context().bakeCount();
    EXPECT_EQ(baked, 2) << "one texture per colour and size";
    s.scene.Step(10, 1.f / 60.f);
    EXPECT_EQ(s.renderer->context().bakeCount(), baked);
}

TEST(Renderer, AFadingSpriteBlendsWithoutBakingEachStep) {
    OffscreenScene s;
    auto* sr = s.scene.CreateGameObject("Beam")->AddComponent<SpriteRenderer>();
    sr->sprite = SolidSprite("white", 255, 255, 255);
    sr->color = Color::FromRGBA(250, 20, 230);
    s.Frame();
    // Counted after a first opaque frame, so that the bake for the colour itself is already
    // included and a later rise could come only from the fading.
    const auto baked = s.renderer->context().bakeCount();
    for (int i = 1; i <= 8; ++i) {
        // Alpha goes down from 0.9 to 0.2 in eight steps while the colour stays the same.
        sr->color.a = 1.f - 0.1f * static_cast<float>(i);
        s.Frame();
    }
    EXPECT_EQ(s.renderer->context().bakeCount(), baked);
    // At alpha 0.2 over the (10, 20, 30) background.
    const Rgba p = s.Pixel(360, 640);
    // Red should be 10 + 240 * 0.2 = 58 and blue 30 + 200 * 0.2 = 70. Green is 20 in both sprite
    // and background, so it must not move. The tolerance of 2 allows for rounding to 8 bits.
    EXPECT_NEAR(p.r, 10 + (250 - 10) * 0.2, 2);
    EXPECT_NEAR(p.g, 20, 2);
    EXPECT_NEAR(p.b, 30 + (230 - 30) * 0.2, 2);
}

// A picture shown both faded and plain (a button and its greyed stand-in) is baked once and copied
// each way from a texture of its own: each copy looks as it does when the picture is only ever
// shown that way, in the same frame and from one frame to the next.
TEST(Renderer, APictureShownFadedAndPlainLooksTheSameEitherWay) {
    const Color colour = Color::FromRGBA(250, 120, 30);
    // Puts a 70-pixel icon at the given world x: -1 is centred on pixel 260 and 1 on pixel 460, so
    // the two never overlap and each can be probed by itself.
    const auto place = [](OffscreenScene& s, Sprite* sprite, Color tint, float x) {
        auto* sr = s.scene.CreateGameObject("Icon")->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->color = tint;
        sr->SetSize({0.7f, 0.7f});
        sr->transform()->SetPosition({x, 0, 0});
        return sr;
    };
    Sprite* white = SolidSprite("white", 255, 255, 255);
    // The first two scenes are the references, each showing the picture one way only. The third
    // mixes both ways and must match them pixel for pixel.
    OffscreenScene plainOnly, fadedOnly, both;
    place(plainOnly, white, colour, -1);
    Color faded = colour;
    faded.a = 0.35f;
    place(fadedOnly, white, faded, 1);
    SpriteRenderer* button = place(both, white, colour, -1);
    SpriteRenderer* mask = place(both, white, faded, 1);
    for (int frame = 0; frame < 4; ++frame) {
        // Every other frame only one of them shows, as a button and its mask take turns.
        button->gameObject()->SetActive(frame != 1);
        mask->gameObject()->SetActive(frame != 2);
        plainOnly.Frame();
        fadedOnly.Frame();
        both.Frame();
        if (frame != 1) {
            EXPECT_EQ(both.Pixel(260, 640), plainOnly.Pixel(260, 640)) << "plain, frame " << frame;
        }
        if (frame != 2) {
            EXPECT_EQ(both.Pixel(460, 640), fadedOnly.Pixel(460, 640)) << "faded, frame " << frame;
        }
    }
    // Comparing with the references would not notice all three scenes being wrong alike, so the
    // last frame is also checked against worked values: faded red is 10 + 240 * 0.35 = 94.
    EXPECT_EQ(both.Pixel(260, 640), (Rgba{250, 120, 30, 255}));
    const Rgba p = both.Pixel(460, 640);
    EXPECT_NEAR(p.r, 10 + (250 - 10) * 0.35, 2);
    EXPECT_NEAR(p.b, 30, 2);
    EXPECT_EQ(both.renderer->context().bakeCount(), 1) << "one bake serves both";
}

// Over its budget, the cache frees the largest of the textures unused for a while first: ten stale
// whole-screen pictures (37 MB) lose one of their number, and the many small stale ones (a burst's
// sizes and fades) are still baked when they are drawn again.
TEST(Renderer, AFullCacheFreesItsLargestStaleTexturesFirst) {
    OffscreenScene s;
    Sprite* white = SolidSprite("white", 255, 255, 255);
    std::vector<GameObject*> small, large;
    for (int i = 0; i < 40; ++i) {
        // Each chip has its own red value, 0 to 195 in steps of 5, so that each needs a texture of
        // its own. At 10 x 10 pixels and 4 bytes each, all forty take about 16 KB.
        auto* sr = s.scene.CreateGameObject("Chip")->AddComponent<SpriteRenderer>();
        sr->sprite = white;
        sr->color = Color::FromRGBA(static_cast<std::uint8_t>(5 * i), 100, 200);
        sr->SetSize({0.1f, 0.1f});
        small.push_back(sr->gameObject());
    }
    for (int i = 0; i < 10; ++i) {
        auto* sr = s.scene.CreateGameObject("Screen")->AddComponent<SpriteRenderer>();
        sr->sprite = white;
        sr->color = Color::FromRGBA(200, static_cast<std::uint8_t>(10 * i), 50);
        // The full 720 x 1280 screen, about 3.7 MB per texture at 4 bytes a pixel. The green
        // values differ, so these ten cannot share a bake either.
        sr->SetSize({7.2f, 12.8f});
        large.push_back(sr->gameObject());
    }
    s.Frame();
    const engine::RenderContext& context = s.renderer->context();
    ASSERT_EQ(context.cachedTextureCount(), 50u);
    // Both groups are hidden together, so they have gone unused equally long and size is what sets
    // them apart.
    for (GameObject* o : small) o->SetActive(false);
    for (GameObject* o : large) o->SetActive(false);
    // Five seconds of game time in which nothing is drawn, long enough for the textures to count
    // as stale.
    for (int i = 0; i < 300; ++i) s.Frame();
    EXPECT_EQ(context.cachedTextureCount(), 49u) << "one whole-screen picture brings it under its budget";
    const auto baked = context.bakeCount();
    // The count of 49 does not say which texture went. Drawing the chips again without a new bake
    // shows that it was not one of theirs.
    for (GameObject* o : small) o->SetActive(true);
    s.Frame();
    EXPECT_EQ(context.bakeCount(), baked) << "no small texture was freed";
}

TEST(Renderer, ScreenshotWritesThePngOfTheLastFrame) {
    OffscreenScene s(90, 160);
    auto* sr = s.scene.CreateGameObject("Square")->AddComponent<SpriteRenderer>();
    sr->sprite = SolidSprite("white", 255, 255, 255);
    sr->color = Color::FromRGBA(240, 120, 30);
    s.Frame();
    const std::string path = (std::filesystem::temp_directory_path() / "brickfall_render_test.png").string();
    // An assertion that ends the test, since there would be no file to load below.
    ASSERT_TRUE(s.renderer->SaveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 90);
    EXPECT_EQ(png->h, 160);
    // A loaded PNG may come in another pixel layout, such as 24 bits without alpha, so it is
    // converted before being read as 32-bit values.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    // Pixel (45, 80), the middle of the 90 x 160 picture. The pitch is in bytes, so dividing by 4
    // gives the row length in pixels. The mask then drops alpha, leaving 0xf0781e, which is (240,
    // 120, 30).
    const std::uint32_t centre = static_cast<const std::uint32_t*>(argb->pixels)[80 * argb->pitch / 4 + 45];
    EXPECT_EQ(centre & 0xffffffu, 0xf0781eu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    std::remove(path.c_str());

    engine::LogCapture log;
    // A folder that does not exist makes the write fail, which must come back as false and a log
    // message.
    EXPECT_FALSE(s.renderer->SaveScreenshot("/no/such/folder/shot.png"));
    EXPECT_TRUE(log.Contains("cannot write the screenshot"));
}

TEST(Renderer, OffscreenFollowsTheScreenSizeOfADeviceProfile) {
    OffscreenScene s;
    auto* sr = s.scene.CreateGameObject("Square")->AddComponent<SpriteRenderer>();
    sr->sprite = SolidSprite("white", 255, 255, 255);
    sr->color = Color::FromRGBA(0, 180, 180);
    s.Frame();
    // The size changes between two frames of a running scene, so the second frame has to draw at
    // the new size. The surface is fetched after that frame, not kept from before.
    engine::Screen::SetSize(360, 800);
    s.Frame();
    SDL_Surface* surface = s.renderer->offscreenSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 360);
    EXPECT_EQ(surface->h, 800);
    // The sprite at the world origin must move to the new middle, (180, 400), and the corner must
    // show the background.
    EXPECT_EQ(s.Pixel(180, 400), (Rgba{0, 180, 180, 255}));
    EXPECT_EQ(s.Pixel(5, 5), (Rgba{10, 20, 30, 255}));
}

TEST(Renderer, LineDrawsBetweenItsPoints) {
    OffscreenScene s;
    auto* line = s.scene.CreateGameObject("Aim")->AddComponent<engine::LineRenderer>();
    // 0.1 units is 10 pixels, so the line covers x 355 to 365 and pixel 370 lies outside it. It
    // runs from y 640 up to y 340, and the probe at 330 is 10 pixels past that end.
    line->SetWidth(0.1f);
    line->SetColor(Color::FromRGBA(255, 255, 0));
    line->SetPositions({{0, 0, 0}, {0, 3, 0}});
    s.Frame();
    EXPECT_EQ(s.Pixel(360, 500), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(s.Pixel(370, 500), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(s.Pixel(360, 330), (Rgba{10, 20, 30, 255})) << "the line ends at its last point";
}

TEST(Renderer, ARectMaskClipsWhatLiesBelowItUIAndSpritesAlikeToItsPaddedRect) {
    struct Case {
        const char* name;
        // Given as left, bottom, right, top. A positive value moves that edge inwards and a
        // negative one moves it outwards.
        engine::RectMask2D::Padding padding;
        int left, top, right, bottom;  // the pixels left visible: [left, right) x [top, bottom)
    };
    // A 200 x 200 mask in the middle of the screen over content twice its size.
    const Case cases[] = {
        {"no padding", {}, 260, 540, 460, 740},
        {"grown at the bottom, cut at the right and the top", {0, -50, 20, 30}, 260, 570, 440, 790},
    };
    const Rgba back{10, 20, 30, 255}, red{230, 60, 100, 255};
    for (const Case& c : cases) {
        for (const bool sprite : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (sprite ? ", a sprite" : ", a UI image"));
            OffscreenScene s;
            GameObject* mask = s.scene.CreateGameObject("Mask", s.canvasRoot());
            mask->transform()->SetSizeDelta({200, 200});
            mask->AddComponent<engine::RectMask2D>()->padding = c.padding;
            GameObject* content = s.scene.CreateGameObject("Content", mask->transform());
            if (sprite) {
                auto* sr = content->AddComponent<SpriteRenderer>();
                sr->sprite = SolidSprite("red", 230, 60, 100);
                // Below the canvas the size is in canvas units, here one pixel each, not in world
                // units. The content spans x 160 to 560 and y 440 to 840, so it reaches past the
                // mask on all sides, even where the mask is grown.
                sr->SetSize({400, 400});
            } else {
                content->AddComponent<engine::Image>()->color = Color::FromRGBA(230, 60, 100);
                content->transform()->SetSizeDelta({400, 400});
            }
            s.Frame();
            // Outside probes are taken halfway along each edge, so that each one tests a single
            // side of the clip. Right and bottom are exclusive: the pixel just before them is red
            // and the one on them is background.
            const int midX = (c.left + c.right) / 2, midY = (c.top + c.bottom) / 2;
            EXPECT_EQ(s.Pixel(c.left, c.top), red);
            EXPECT_EQ(s.Pixel(c.right - 1, c.bottom - 1), red);
            EXPECT_EQ(s.Pixel(c.left - 1, midY), back);
            EXPECT_EQ(s.Pixel(c.right, midY), back);
            EXPECT_EQ(s.Pixel(midX, c.top - 1), back);
            EXPECT_EQ(s.Pixel(midX, c.bottom), back);
        }
    }
}

TEST(ParticleSystem, BurstsLiveTheirLifetimeAndReuseTheirStore) {
    OffscreenScene s;
    GameObject* go = s.scene.CreateGameObject("Burst");
    // Between BeginBuild and EndBuild the component can be set up before it is enabled, so the
    // burst uses these values rather than the defaults.
    s.scene.BeginBuild();
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->maxParticles = 50;
    ps->burstCount = 30;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    ps->startColor = Color::FromRGBA(230, 60, 100);
    ps->startSizeMin = ps->startSizeMax = 0.2f;
    ps->startSpeedMin = ps->startSpeedMax = 0.5f;
    s.scene.EndBuild();
    // World (2, 1) is pixel (560, 540). The burst comes in the next frame, so it must start from
    // this position and not from the one at activation.
    go->transform()->SetPosition({2, 1, 0});  // placed after activation, as the pool's user does
    s.Frame();
    EXPECT_EQ(ps->particleCount(), 30) << "a burst after enabling";
    EXPECT_EQ(s.Pixel(560, 540), (Rgba{230, 60, 100, 255})) << "drawn where it was placed, in its colour";
    EXPECT_EQ(s.Pixel(360, 640), (Rgba{10, 20, 30, 255}));
    // 30 live particles and 40 more would make 70, so the cap of 50 takes effect.
    ps->Emit(40);
    EXPECT_EQ(ps->particleCount(), 50) << "never more than maxParticles";
    // The first burst is now 20 frames old, a third of a second, and so still alive. Twelve frames
    // later even the particles emitted second have had 31 frames, about 0.52 s, and are past their
    // 0.5 s.
    s.scene.Step(19, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 50);
    s.scene.Step(12, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 0) << "gone after their lifetime";
    go->SetActive(false);
    go->SetActive(true);
    s.Frame();
    EXPECT_EQ(ps->particleCount(), 30) << "a pooled effect bursts again when re-activated";
}

}  // namespace
}  // namespace rendertest
