// The small pager on a real horizontal scroll view: a drag's end aims at the next page, the view
// eases there, the indicator follows, and a requested page is kept within the pages.
#include <gtest/gtest.h>

#include "engine/render/OffscreenScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollPage.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The strip is three 400-unit pages wide in a 400-unit view, so 800 units can scroll and the pages
// lie at normalized positions 0, 0.5 and 1.
TEST(ScrollPage, ADragEasesTheViewOntoTheNextPageAndItsIndicator) {
    rendertest::OffscreenScene s;
    s.scene.BeginBuild();
    GameObject* view = s.scene.CreateGameObject("View", s.canvasRoot());
    view->transform()->SetSizeDelta({400, 400});
    view->AddComponent<engine::Image>();
    GameObject* content = s.scene.CreateGameObject("Content", view->transform());
    content->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->transform()->SetPivot({0, 0.5f});
    content->transform()->SetSizeDelta({1200, 400});
    content->AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i) s.scene.CreateGameObject("Page", content->transform());
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content->transform();
    scroll->vertical = false;
    // Without inertia the view doesn't coast after the release, so what moves it then is the
    // pager's easing.
    scroll->inertia = false;
    auto* pager = view->AddComponent<ScrollPage>();
    for (int i = 0; i < 3; ++i) pager->ui_Toggle.push_back(s.scene.CreateGameObject("Dot", s.canvasRoot()));
    s.scene.EndBuild();
    s.scene.Step(10, 1.f / 60.f);
    EXPECT_EQ(pager->pages, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_TRUE(pager->ui_Toggle[0]->activeSelf());

    const Vector2 centre{360, 640};
    // The three flags go press, held, release: this call presses, the loop moves while held, and
    // the call after it lets go.
    s.events->ProcessPointer(centre, true, true, false);
    for (int i = 1; i <= 4; ++i) {
        s.events->ProcessPointer(centre - Vector2{25.f * static_cast<float>(i), 0}, false, true, false);
        s.Frame();
    }
    s.events->ProcessPointer(centre - Vector2{100, 0}, false, false, true);
    // The drag covers 100 of 800 units, 0.125. Page 0 is still the nearer one, so the target comes
    // from the drag's direction and not from rounding.
    EXPECT_EQ(pager->targethorizontal, 0.5f) << "a drag of an eighth of the way aims at the next page";
    // Two seconds of frames let the easing settle; the position is compared with a tolerance,
    // while the target above is exact.
    s.scene.Step(120, 1.f / 60.f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_FALSE(pager->ui_Toggle[0]->activeSelf());
    EXPECT_TRUE(pager->ui_Toggle[1]->activeSelf());

    // Index 9 lies past the three pages and is brought back to the last one, at position 1.
    pager->SetCurrentPage(9);
    EXPECT_EQ(pager->targethorizontal, 1.f);
    s.scene.Step(120, 1.f / 60.f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-3f);
}

}  // namespace
