// A banner strip on the real scene: while it shows, the game's canvas fits into the rest of the
// window, so every button of the game stays visible and a tap on one lands on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdSdk.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/UITipPayConfirm.h"

namespace {

// The rectangle of a UI object on the screen, in pixels from the bottom-left.
engine::Rect OnScreen(const engine::Transform& t) {
    engine::Vector2 corners[4];
    // Corner 0 serves as the lower left and corner 2 as the upper right, so the result is the true
    // outline only while the object is not rotated on screen.
    t.GetWorldCorners(corners);
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 low = camera->WorldToScreenPoint({corners[0].x, corners[0].y, 0});
    const engine::Vector3 high = camera->WorldToScreenPoint({corners[2].x, corners[2].y, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: with a strip
    // from y 0 to 100 and a button starting at y 100, 100 < 100 fails and the answer is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Transform* BottomBanner(EndlessFixture& f) {
    for (engine::GameObject* root : f.scene->RootObjects()) {
        // The first root named AdCanvas decides the answer. Without one the result is null, so the
        // caller has to check before using it.
        if (root->name() == "AdCanvas") return root->transform()->Find("BannerBottom");
    }
    return nullptr;
}

void Tap(engine::Vector2 at, EndlessFixture& f) {
    // An input frame is put between press and release so that the two do not fall into the same
    // one. The steps afterwards let the game handle the click.
    engine::ScriptedInput::Press(at);
    engine::ScriptedInput::NextFrame();
    engine::ScriptedInput::Release();
    f.Step(3);
}

TEST(BannerLayoutTest, ABottomBannerInAGameLeavesEveryButtonUncoveredAndATapOnAPowerUpOpensItsPayment) {
    EndlessFixture f;
    RestartWithAdsAllowed(f);
    StartAds(f, "{}");
    AdSdk::Instance()->ShowBanner();
    f.Step(3);
    engine::Transform* banner = BottomBanner(f);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->gameObject()->activeInHierarchy()) << "a banner shows in the game";
    const engine::Rect strip = OnScreen(*banner);
    EXPECT_NEAR(strip.y, 0, 0.5f) << "the strip lies along the window's bottom edge";
    EXPECT_GT(strip.height, 100);
    EXPECT_NEAR(engine::Screen::reservedBottom, strip.height, 0.5f);

    const engine::Rect window{0, 0, static_cast<float>(engine::Screen::width),
                              static_cast<float>(engine::Screen::height)};
    const engine::Transform* screen = f.game()->transform();
    for (const char* path : {"BricksCutValueBtn", "BricksCutRowBtn", "BallsDownBtn", "SpeedUpBtn", "Hud/PauseButton"}) {
        SCOPED_TRACE(path);
        const engine::Transform* button = screen->Find(path);
        ASSERT_NE(button, nullptr);
        const engine::Rect r = OnScreen(*button);
        EXPECT_FALSE(Overlap(r, strip));
        EXPECT_GE(r.x, window.x);
        // This asks more than no overlap: a button pushed out below the window would not touch the
        // strip either, yet nobody could tap it.
        EXPECT_GE(r.y, strip.y + strip.height);
        EXPECT_LE(r.x + r.width, window.width + 0.01f);
        EXPECT_LE(r.y + r.height, window.height + 0.01f);
    }

    // The rectangle is measured while the banner shows, so the tap goes to the middle of the
    // button where it stands now and not where the full-height canvas would put it.
    const engine::Rect powerUp = OnScreen(*screen->Find("BricksCutRowBtn"));
    Tap({powerUp.x + powerUp.width / 2, powerUp.y + powerUp.height / 2}, f);
    ASSERT_NE(f.control->uiPayConfirm.Get(), nullptr) << "the tap reached the power-up under it";
    EXPECT_EQ(f.control->uiPayConfirm->mPrice, 10);

    // Without the banner the canvas takes the whole window again.
    AdSdk::Instance()->HideBanner();
    f.Step(3);
    // The reservation has to be exactly zero, not merely small, because what is left of it would
    // keep the canvas shrunk.
    EXPECT_EQ(engine::Screen::reservedBottom, 0);
    EXPECT_FLOAT_EQ(f.control->canvasScaler->scaleFactor(), 1);
    const engine::Rect canvas = OnScreen(*f.control->canvas);
    EXPECT_NEAR(canvas.y, 0, 0.01f);
    EXPECT_NEAR(canvas.height, window.height, 0.01f);
}

}  // namespace
