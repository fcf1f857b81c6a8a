// A brick's number, drawn: it stays inside its own cell at the peak of the warning pulse, however
// many digits it has, and everyday numbers keep their size.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/OffscreenScene.h"
#include "engine/ui/Text.h"
#include "game/playfield/NewBrick.h"
#include "scene/Prefabs.h"

namespace playfield_test {
namespace {

using engine::Vector2;

// The brick's cell is centred at this canvas point, which is this pixel of the screen.
constexpr float kCentreX = 200, kCentreY = 300;

struct DrawnBrick {
    rendertest::OffscreenScene s;
    NewBrick* brick = nullptr;

    explicit DrawnBrick(int kind) {
        RegisterBrickPrefabs();
        engine::GameObject* container = s.scene.CreateGameObject("Bricks", s.canvasRoot());
        container->transform()->SetAnchors({0, 0}, {0, 0});
        container->transform()->SetPivot({0, 0});
        container->transform()->SetSizeDelta({0, 0});
        container->transform()->SetAnchoredPosition({kCentreX, kCentreY});
        brick = NewBrick::Create(kind);
        brick->Init(container->transform(), 0, 0, 1);
        s.scene.Step(40, 1.f / 60.f);  // popped in
    }

    // Pixels as bright as the white number outside the brick's cell, and inside it.
    std::pair<int, int> BrightPixels() const {
        const float half = (brick->mType == NewBrick::ENDLESS_TYPE ? NewBrick::ENDLESS_CELL : NewBrick::LEVEL_CELL) / 2;
        const int x0 = static_cast<int>(kCentreX - half), x1 = static_cast<int>(kCentreX + half);
        const int y0 = static_cast<int>(1280 - kCentreY - half), y1 = static_cast<int>(1280 - kCentreY + half);
        int outside = 0, inside = 0;
        for (int y = y0 - 150; y < y1 + 150; ++y) {
            for (int x = 0; x < 720; ++x) {
                const rendertest::Rgba p = s.Pixel(x, y);
                if (std::min({p.r, p.g, p.b}) < 170) continue;
                (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside)++;
            }
        }
        return {outside, inside};
    }
};

TEST(BrickNumber, StaysInsideItsCellAtThePeakOfTheWarningPulseWithUpToSixDigits) {
    for (const int kind : {NewBrick::ENDLESS_TYPE, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        DrawnBrick d(kind);
        for (const int value : {8, 88, 144, 888, 4444, 88888, 888888, 999999}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", number " + std::to_string(value));
            d.brick->mRank = value;
            d.brick->UpdateState();
            d.brick->mRankText->transform()->SetLocalScale(
                {NewBrick::WARNING_PULSE_SCALE, NewBrick::WARNING_PULSE_SCALE, 1});
            d.s.Frame();
            const auto [outside, inside] = d.BrightPixels();
            EXPECT_EQ(outside, 0);
            EXPECT_GT(inside, 20) << "the number is drawn";
        }
    }
}

TEST(BrickNumber, EverydayNumbersOfTheEndlessBrickKeepTheirSize) {
    DrawnBrick d(NewBrick::ENDLESS_TYPE);
    for (const int value : {1, 7, 42, 99}) {
        d.brick->mRank = value;
        d.brick->UpdateState();
        d.s.Frame();
        EXPECT_EQ(d.brick->mRankText->drawnFontSize(), d.brick->mRankText->fontSize) << value;
    }
    d.brick->mRank = 999999;
    d.brick->UpdateState();
    d.s.Frame();
    EXPECT_LT(d.brick->mRankText->drawnFontSize(), d.brick->mRankText->fontSize);
}

}  // namespace
}  // namespace playfield_test
