// The static backdrop: the pictures given to it drawn once into one opaque texture that looks as they
// would, drawn again only when they or the screen change.
#include "engine/ui/StaticBackdrop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/OffscreenScene.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

using engine::Color;

// The same screen built either from separate pictures or from one baked backdrop, so that the two
// can be compared pixel by pixel.
struct Backdrop {
    rendertest::OffscreenScene s;
    engine::Image* back = nullptr;
    engine::Image* panel = nullptr;
    engine::StaticBackdrop* backdrop = nullptr;

    explicit Backdrop(bool baked) {
        engine::GameObject* b = s.scene.CreateGameObject("Background", s.canvasRoot());
        // Anchors at opposite corners with no extra size make the picture fill the canvas.
        b->transform()->SetAnchors({0, 0}, {1, 1});
        b->transform()->SetSizeDelta({0, 0});
        back = b->AddComponent<engine::Image>();
        back->SetSprite("Textures/UI/background");
        engine::GameObject* p = s.scene.CreateGameObject("Panel", s.canvasRoot());
        p->transform()->SetSizeDelta({500, 700});
        panel = p->AddComponent<engine::Image>();
        // Alpha 217 leaves the panel slightly see-through, so the baked texture must hold the
        // right blend with the background.
        panel->color = Color::FromRGBA(20, 24, 50, 217);
        if (baked) {
            backdrop = b->AddComponent<engine::StaticBackdrop>();
            // Added in the order they are drawn, the background first and the panel over it.
            backdrop->Add(back);
            backdrop->Add(panel);
        }
        s.Frame();
    }
    std::vector<rendertest::Rgba> Column(int x) const {
        std::vector<rendertest::Rgba> out;
        for (int y = 0; y < 1280; y += 3) out.push_back(s.Pixel(x, y));
        return out;
    }
};

TEST(StaticBackdrop, LooksAsItsPicturesDrawnOneByOne) {
    Backdrop plain(false), baked(true);
    // The panel spans x 110 to 610, so the columns take in its first pixel column, its middle, one
    // just past its right edge and two near the screen's sides.
    for (int x : {5, 110, 360, 611, 700}) EXPECT_EQ(baked.Column(x), plain.Column(x)) << "column " << x;
}

TEST(StaticBackdrop, IsDrawnAgainOnlyWhenItsPicturesOrTheScreenChange) {
    Backdrop d(true);
    EXPECT_EQ(d.backdrop->bakeCount(), 1);
    d.s.scene.Step(10, 1.f / 60.f);
    EXPECT_EQ(d.backdrop->bakeCount(), 1);
    d.panel->color = Color::FromRGBA(200, 24, 50, 217);
    d.s.Frame();
    EXPECT_EQ(d.backdrop->bakeCount(), 2);
    // The new red alone gives about 200 * 0.85 = 170, while the old panel could not pass 60, so
    // the new colour did reach the texture.
    EXPECT_GT(d.s.Pixel(360, 640).r, 100);
    d.panel->transform()->SetSizeDelta({300, 300});
    d.s.Frame();
    EXPECT_EQ(d.backdrop->bakeCount(), 3);
    engine::Screen::SetSize(540, 960);
    d.s.Frame();
    EXPECT_EQ(d.backdrop->bakeCount(), 4);
    d.s.scene.Step(5, 1.f / 60.f);
    EXPECT_EQ(d.backdrop->bakeCount(), 4);
    // The screen size is set through a static call and outlives this scene, so later tests need
    // the usual one back.
    engine::Screen::SetSize(720, 1280);
}

}  // namespace
}  // namespace uitest
