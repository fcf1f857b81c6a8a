#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/OffscreenScene.h"

namespace uitest {
namespace {

using engine::CanvasScaler;
using engine::Screen;

struct ScreenCase {
    int width, height;
    float match;  // 0: width, 1: height
    float scale;  // pixels per canvas unit
    float canvasW, canvasH;
};

TEST(CanvasScaler, MatchesWidthOnTallScreensAndHeightOnWideOnes) {
    const ScreenCase cases[] = {
        {1080, 1920, 0, 1.5f, 720, 1280}, {1080, 1800, 1, 1.40625f, 768, 1280}, {720, 1600, 0, 1.f, 720, 1600},
        {540, 960, 0, 0.75f, 720, 1280},  {900, 1200, 1, 0.9375f, 960, 1280},
    };
    rendertest::OffscreenScene s(90, 160);
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(CanvasScaler::MatchFactorFor(c.width, c.height), c.match);
        Screen::SetSize(c.width, c.height);
        s.scaler->Apply();
        EXPECT_FLOAT_EQ(s.scaler->scaleFactor(), c.scale);
        EXPECT_NEAR(s.canvasRoot()->size().x, c.canvasW, 1e-3f);
        EXPECT_NEAR(s.canvasRoot()->size().y, c.canvasH, 1e-3f);
        EXPECT_FLOAT_EQ(s.canvasRoot()->localScale().x, 0.01f);
        // The canvas fills the screen: its height in world units is the camera's visible height.
        EXPECT_NEAR(s.camera->orthographicSize * 2, c.canvasH * 0.01f, 1e-4f);
        EXPECT_NEAR(s.canvas->scaleFactor(), c.scale, 1e-4f);
    }
}

TEST(CanvasScaler, SafeAreaInCanvasUnits) {
    rendertest::OffscreenScene s(90, 160);
    Screen::SetSize(1080, 1920);
    Screen::safeArea = {0, 60, 1080, 1780};  // a notch at the top, a bar at the bottom
    s.scaler->Apply();
    const engine::Rect r = s.scaler->SafeAreaInCanvas();
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.width, 720);
    EXPECT_NEAR(r.height, 1186.667f, 1e-3f);
    engine::Vector2 min, max;
    s.scaler->SafeAreaAnchors(min, max);
    EXPECT_FLOAT_EQ(min.y, 60.f / 1920.f);
    EXPECT_FLOAT_EQ(max.y, 1840.f / 1920.f);
    Screen::SetSize(720, 1280);
}

}  // namespace
}  // namespace uitest
