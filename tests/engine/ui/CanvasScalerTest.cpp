#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

TEST(CanvasScaler, ALetterboxedCanvasKeepsThePortraitAreaWholeAndCentred) {
    struct Case {
        int width, height;
        float scale;         // pixels per canvas unit
        float bandX, bandY;  // pixels left free on each side of the canvas
    };
    const Case cases[] = {
        {1080, 1920, 1.5f, 0, 0},  // the reference shape fills the screen
        {720, 1600, 1.f, 0, 160},  // taller: bands above and below
        {1080, 2400, 1.5f, 0, 240},
        {900, 1200, 0.9375f, 112.5f, 0},  // wider: bands beside it
    };
    rendertest::OffscreenScene s(90, 160);
    s.scaler->letterbox = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        s.scaler->Apply();
        EXPECT_FLOAT_EQ(s.scaler->scaleFactor(), c.scale);
        EXPECT_NEAR(s.canvasRoot()->size().x, 720, 1e-3f);
        EXPECT_NEAR(s.canvasRoot()->size().y, 1280, 1e-3f);
        // The canvas's corners on the screen, in pixels from the bottom-left.
        engine::Vector2 corners[4];
        s.canvasRoot()->GetWorldCorners(corners);
        const engine::Vector3 low = s.camera->WorldToScreenPoint({corners[0].x, corners[0].y, 0});
        const engine::Vector3 high = s.camera->WorldToScreenPoint({corners[2].x, corners[2].y, 0});
        EXPECT_NEAR(low.x, c.bandX, 0.01f);
        EXPECT_NEAR(low.y, c.bandY, 0.01f);
        EXPECT_NEAR(high.x, static_cast<float>(c.width) - c.bandX, 0.01f);
        EXPECT_NEAR(high.y, static_cast<float>(c.height) - c.bandY, 0.01f);
        // The safe area is measured from the canvas's own corner and anchored on the canvas.
        Screen::safeArea = {0, 0, static_cast<float>(c.width), static_cast<float>(c.height) - 100};
        const engine::Rect safe = s.scaler->SafeAreaInCanvas();
        EXPECT_NEAR(safe.x, -c.bandX / c.scale, 1e-3f);
        EXPECT_NEAR(safe.y, -c.bandY / c.scale, 1e-3f);
        engine::Vector2 min, max;
        s.scaler->SafeAreaAnchors(min, max);
        EXPECT_EQ(min, engine::Vector2(0, 0));
        EXPECT_FLOAT_EQ(max.x, 1);
        EXPECT_NEAR(max.y, std::min(1.f, (1280 - (100 - c.bandY) / c.scale) / 1280), 1e-5f);
    }
    Screen::SetSize(720, 1280);
}

TEST(CanvasScaler, ALetterboxedCanvasFitsBesideTheReservedStripsWhileTheCameraSeesTheWholeWindow) {
    struct Case {
        int width, height;
        float top, bottom;  // reserved pixels
        float scale;        // pixels per canvas unit
        float left, low;    // the canvas's bottom-left corner on the screen, in pixels
    };
    const Case cases[] = {
        {720, 1280, 0, 0, 1.f, 0, 0},
        {720, 1280, 0, 112, 0.9125f, 31.5f, 112},  // the strip's rows shrink the canvas beside it
        {720, 1280, 112, 0, 0.9125f, 31.5f, 0},
        {720, 1600, 0, 112, 1.f, 0, 216},  // a taller window keeps the scale: the canvas moves up
        {720, 1600, 112, 0, 1.f, 0, 104},
        {1080, 1920, 0, 168, 1.36875f, 47.25f, 168},
        {720, 1280, 700, 600, 1.f, 0, 0},  // strips that would leave almost nothing are not honoured
    };
    rendertest::OffscreenScene s(90, 160);
    s.scaler->letterbox = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " top " + std::to_string(c.top) +
                     " bottom " + std::to_string(c.bottom));
        Screen::SetSize(c.width, c.height);
        Screen::reservedTop = c.top;
        Screen::reservedBottom = c.bottom;
        s.scaler->Apply();
        EXPECT_FLOAT_EQ(s.scaler->scaleFactor(), c.scale);
        EXPECT_NEAR(s.camera->PixelsPerUnit(), c.scale * 100, 1e-3f);
        engine::Vector2 corners[4];
        s.canvasRoot()->GetWorldCorners(corners);
        const engine::Vector3 low = s.camera->WorldToScreenPoint({corners[0].x, corners[0].y, 0});
        const engine::Vector3 high = s.camera->WorldToScreenPoint({corners[2].x, corners[2].y, 0});
        EXPECT_NEAR(low.x, c.left, 0.01f);
        EXPECT_NEAR(low.y, c.low, 0.01f);
        EXPECT_NEAR(high.x - low.x, 720 * c.scale, 0.01f);
        EXPECT_NEAR(high.y - low.y, 1280 * c.scale, 0.01f);
        // A tap turned into a world point by the camera lands on the canvas point drawn under it.
        const engine::Vector2 world =
            s.camera->ScreenToWorldPoint({c.left + 10 * c.scale, c.low + 20 * c.scale, 0}).xy();
        const engine::Vector2 local = s.canvasRoot()->InverseTransformPoint(world);
        EXPECT_NEAR(local.x, -360 + 10, 1e-2f);
        EXPECT_NEAR(local.y, -640 + 20, 1e-2f);
        // The safe area (the whole window here) is measured from the canvas's own corner.
        EXPECT_NEAR(s.scaler->SafeAreaInCanvas().y, -c.low / c.scale, 1e-3f);
        // The canvas itself stays put in the world: the camera moves.
        EXPECT_NEAR(s.canvasRoot()->position().y, 0, 1e-5f);
    }
    Screen::reservedTop = Screen::reservedBottom = 0;
    Screen::SetSize(720, 1280);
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
