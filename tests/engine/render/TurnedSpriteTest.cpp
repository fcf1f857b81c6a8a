// Turned sprites: drawn from bakes turned to the nearest step (SDL's own turned copy renders a new
// picture on every call), a spinning picture in a few steps, and one that looks the same at any turn
// not turned at all.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/OffscreenScene.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace rendertest {
namespace {

using engine::Sprite;
using engine::SpriteRenderer;

// A 40 x 40 picture: a disc shaded from its centre outwards, with an optional red mark at its top
// right.
Sprite* Disc(const char* name, bool mark) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 20, dy = static_cast<float>(y) + 0.5f - 20;
            const float r = std::sqrt(dx * dx + dy * dy);
            const auto a = static_cast<std::uint8_t>(std::clamp(19.5f - r, 0.f, 1.f) * 255);
            const auto grey = static_cast<std::uint32_t>(255 - r * 4);
            const bool red = mark && x >= 24 && x < 32 && y >= 8 && y < 16;
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                (static_cast<std::uint32_t>(a) << 24) | (red ? 0xFF0000u : (grey << 16) | (grey << 8) | grey);
        }
    }
    return Sprite::Create(s, name);
}

TEST(TurnedSprite, TellsPicturesThatLookTheSameAtAnyTurn) {
    struct Case {
        const char* what;
        Sprite* sprite;
        bool same;
    } cases[] = {
        {"plain shaded disc", Disc("plain", false), true},
        {"disc with a mark", Disc("marked", true), false},
        {"plain white ball skin", Sprite::Load("Textures/Skin/skin_00"), true},
        {"basketball skin", Sprite::Load("Textures/Skin/skin_03"), false},
        {"missing picture", Sprite::Load("Textures/none_such"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sprite->LooksTheSameTurned(), c.same) << c.what;
}

struct Spinner {
    OffscreenScene s;
    SpriteRenderer* ball = nullptr;
    explicit Spinner(Sprite* sprite, bool spins) {
        ball = s.scene.CreateGameObject("Ball")->AddComponent<SpriteRenderer>();
        ball->sprite = sprite;
        ball->SetSize({0.8f, 0.8f});  // 80 pixels
        ball->spins = spins;
    }
    void TurnTo(float degrees) {
        ball->transform()->SetLocalRotation(degrees);
        s.Frame();
    }
    // The picture around the screen's middle, where the ball is.
    std::vector<Rgba> Picture() const {
        std::vector<Rgba> out;
        for (int y = 590; y < 690; ++y) {
            for (int x = 310; x < 410; ++x) out.push_back(s.Pixel(x, y));
        }
        return out;
    }
    std::int64_t bakes() const { return s.renderer->context().bakeCount(); }
};

TEST(TurnedSprite, ASpinningPictureTurnsInAFewBakedStepsAndDrawsTheNearest) {
    Spinner spinner(Disc("spinning marked", true), true);
    spinner.TurnTo(0);
    const auto before = spinner.bakes();
    for (int degrees = 0; degrees < 720; degrees += 3) spinner.TurnTo(static_cast<float>(degrees));
    EXPECT_LE(spinner.bakes() - before, SpriteRenderer::kSpinSteps - 1) << "one bake per step, kept";
    const float step = 360.f / SpriteRenderer::kSpinSteps;
    spinner.TurnTo(3 * step);
    const auto atStep = spinner.Picture();
    spinner.TurnTo(3 * step + step * 0.4f);
    EXPECT_EQ(spinner.Picture(), atStep) << "the nearest step";
    spinner.TurnTo(4 * step);
    EXPECT_NE(spinner.Picture(), atStep) << "the mark turns";
}

TEST(TurnedSprite, ASpinningPictureThatLooksTheSameAtAnyTurnIsDrawnUnturned) {
    Spinner spinner(Disc("spinning plain", false), true);
    spinner.TurnTo(0);
    const auto unturned = spinner.Picture();
    const auto bakes = spinner.bakes();
    for (float degrees : {17.f, 45.f, 133.f, 271.f}) {
        spinner.TurnTo(degrees);
        EXPECT_EQ(spinner.Picture(), unturned) << degrees;
    }
    EXPECT_EQ(spinner.bakes(), bakes);
}

TEST(TurnedSprite, OtherPicturesTurnToTheNearestDegree) {
    Spinner arrow(Disc("arrow", true), false);
    arrow.TurnTo(90);
    const auto at90 = arrow.Picture();
    arrow.TurnTo(90.3f);
    EXPECT_EQ(arrow.Picture(), at90);
    arrow.TurnTo(91);
    EXPECT_NE(arrow.Picture(), at90);
    // The red mark stands at the top right; a quarter turn clockwise puts it at the bottom right.
    auto redIn = [&arrow](int x0, int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 40; ++y) {
            for (int x = x0; x < x0 + 40; ++x) {
                const Rgba p = arrow.s.Pixel(x, y);
                n += p.r > 200 && p.g < 60 ? 1 : 0;
            }
        }
        return n;
    };
    arrow.TurnTo(0);
    EXPECT_GT(redIn(360, 600), 100);
    EXPECT_EQ(redIn(360, 640), 0);
    arrow.TurnTo(-90);
    EXPECT_EQ(redIn(360, 600), 0);
    EXPECT_GT(redIn(360, 640), 100);
}

// A mirrored or upside-down picture is baked that way and copied straight (SDL's flipped copy makes
// a new picture on every call): the mark lands in the mirrored corner, and later frames bake nothing.
TEST(TurnedSprite, MirroredAndUpsideDownPicturesAreBakedThatWay) {
    const struct Case {
        const char* what;
        float scaleX, scaleY, degrees;
        int markX, markY;  // the corner the mark lands in: the top left pixel of a 40 x 40 quarter
    } cases[] = {
        {"as drawn", 1, 1, 0, 360, 600},
        {"mirrored left to right", -1, 1, 0, 320, 600},
        {"mirrored top to bottom", 1, -1, 0, 360, 640},
        {"upside down", 1, 1, 180, 320, 640},
        {"upside down, mirrored", -1, 1, 180, 360, 640},
        {"mirrored both ways", -1, -1, 0, 320, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spinner marked(Disc("mirrored marked", true), false);
        marked.ball->transform()->SetLocalScale({c.scaleX, c.scaleY, 1});
        marked.TurnTo(c.degrees);
        int red = 0;
        for (int y = c.markY; y < c.markY + 40; ++y) {
            for (int x = c.markX; x < c.markX + 40; ++x) {
                const Rgba p = marked.s.Pixel(x, y);
                red += p.r > 200 && p.g < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(red, 100);
        const auto bakes = marked.bakes();
        marked.TurnTo(c.degrees);
        EXPECT_EQ(marked.bakes(), bakes);
    }
}

// A big marked picture on the canvas (300 x 300 pixels), turned like the aiming arrow; a kept range
// of -45 to 45 degrees bakes more than the cache's budget.
struct CanvasArrow {
    OffscreenScene s;
    engine::Image* image = nullptr;
    explicit CanvasArrow(engine::TurnRange kept) {
        image = s.scene.CreateGameObject("Arrow", s.canvasRoot())->AddComponent<engine::Image>();
        image->sprite = Disc("big arrow", true);
        image->transform()->SetSizeDelta({300, 300});
        image->keptTurns = kept;
    }
    void TurnTo(float degrees) {
        image->transform()->SetLocalRotation(degrees);
        s.Frame();
    }
    std::vector<Rgba> Picture() const {
        std::vector<Rgba> out;
        for (int y = 440; y < 840; y += 2) {
            for (int x = 160; x < 560; x += 2) out.push_back(s.Pixel(x, y));
        }
        return out;
    }
    std::int64_t bakes() const { return s.renderer->context().bakeCount(); }
};

TEST(TurnedSprite, AKeptTurnRangeIsBakedAheadAFewStepsAFrameAndKeptThroughALongRest) {
    constexpr int kRangeSteps = 91;  // every degree from -45 to 45
    CanvasArrow kept({-45, 45});
    kept.TurnTo(0);
    EXPECT_LT(kept.bakes(), kRangeSteps / 4) << "a few steps in a frame";
    for (int frame = 0; frame < 20; ++frame) kept.TurnTo(0);
    EXPECT_EQ(kept.bakes(), kRangeSteps) << "the whole range, baked ahead while it rests";
    for (float degrees = -45; degrees <= 45; degrees += 0.7f) kept.TurnTo(degrees);
    EXPECT_EQ(kept.bakes(), kRangeSteps) << "turning through the range bakes nothing";

    CanvasArrow onDemand({});
    for (float degrees : {-31.f, 17.f, 44.f}) {
        kept.TurnTo(degrees);
        onDemand.TurnTo(degrees);
        EXPECT_EQ(kept.Picture(), onDemand.Picture()) << degrees << " degrees: the same picture as baked when drawn";
    }

    // The range alone is over the cache's budget. Resting at one turn for longer than a bake stays
    // unused before it is freed frees none of the kept steps.
    constexpr int kRestFrames = 400;
    const auto turnThroughTheRange = [](CanvasArrow& arrow) {
        for (float degrees = -45; degrees <= 45; degrees += 1) arrow.TurnTo(degrees);
    };
    for (int frame = 0; frame < kRestFrames; ++frame) kept.TurnTo(10);
    const auto rested = kept.bakes();
    turnThroughTheRange(kept);
    EXPECT_EQ(kept.bakes(), rested);

    // Without a kept range, the same rest frees some of them, and they are baked again.
    turnThroughTheRange(onDemand);
    for (int frame = 0; frame < kRestFrames; ++frame) onDemand.TurnTo(10);
    const auto onDemandRested = onDemand.bakes();
    turnThroughTheRange(onDemand);
    EXPECT_GT(onDemand.bakes(), onDemandRested);
}

}  // namespace
}  // namespace rendertest
