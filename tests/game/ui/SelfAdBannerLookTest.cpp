// What a player sees of the self-promotion banner on a window taller than the game's screen: its
// strips never draw in the bands above and below the screen, they slide in only on an install that
// may promote the maker's apps, and then they show inside the screen.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ads/AdSdk.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/UISelfAdBanner.h"

namespace {

constexpr int kWidth = 360, kHeight = 1280;

struct Frame {
    std::vector<std::uint32_t> pixels;  // top row first
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

Frame Draw(engine::Renderer* renderer) {
    renderer->DrawScene();
    const SDL_Surface* s = renderer->offscreenSurface();
    Frame frame;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        frame.pixels.insert(frame.pixels.end(), row, row + s->w);
    }
    return frame;
}

// The pixels that differ between two frames, counted inside the rows [top, bottom) and outside them.
struct Differences {
    int inside = 0, outside = 0;
};
Differences Compare(const Frame& a, const Frame& b, int top, int bottom) {
    Differences d;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            (y >= top && y < bottom ? d.inside : d.outside) += 1;
        }
    }
    return d;
}

// The frame as it is, and the same frame drawn without the banner.
Differences BannerDraws(engine::Renderer* renderer, UISelfAdBanner* banner, int top, int bottom) {
    const Frame with = Draw(renderer);
    banner->gameObject()->SetActive(false);
    const Frame without = Draw(renderer);
    banner->gameObject()->SetActive(true);
    return Compare(with, without, top, bottom);
}

TEST(SelfAdBannerLookTest, OnATallWindowTheStripsStayInsideTheScreenAndOnlyAnInstallThatMayPromoteShowsThem) {
    for (const bool mayPromote : {false, true}) {
        SCOPED_TRACE(mayPromote ? "an install that may promote" : "a flagged install");
        EndlessFixture f(kWidth, kHeight);
        if (mayPromote) {
            RestartWithAdsAllowed(f);
            AdSdk::Instance()->showSelfAd = true;  // as the "own" provider sets it
        }
        auto* renderer =
            f.scene->AddSystem<engine::Renderer>(*f.scene, engine::RendererOptions{true, kWidth, kHeight, "test"});
        UISelfAdBanner* banner = f.control->uiSelfAdBanner;
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->gameObject()->activeInHierarchy());

        // The screen's rows: the banner fills the canvas, and the canvas is the screen.
        engine::Vector2 corners[4];
        banner->transform()->GetWorldCorners(corners);
        const engine::Camera* camera = engine::Camera::main();
        const int top = kHeight - static_cast<int>(camera->WorldToScreenPoint({corners[2].x, corners[2].y, 0}).y);
        const int bottom = kHeight - static_cast<int>(camera->WorldToScreenPoint({corners[0].x, corners[0].y, 0}).y);
        ASSERT_GT(top, 200) << "the window is taller than the screen";
        ASSERT_LT(bottom, kHeight - 200);

        const Differences resting = BannerDraws(renderer, banner, top, bottom);
        EXPECT_EQ(resting.outside, 0) << "the strips waiting beyond the edges are not seen in the bands";
        EXPECT_EQ(resting.inside, 0);

        f.control->ShowBanner(true);
        f.control->ShowBanner(false);
        f.StepSeconds(0.5f);
        const Differences shown = BannerDraws(renderer, banner, top, bottom);
        EXPECT_EQ(shown.outside, 0);
        if (mayPromote) {
            EXPECT_GT(shown.inside, 2 * 150 * 40) << "both strips slid in, inside the screen";
        } else {
            EXPECT_EQ(shown.inside, 0) << "an install that shows no ads promotes nothing";
        }
    }
    engine::Screen::SetSize(720, 1280);
}

}  // namespace
