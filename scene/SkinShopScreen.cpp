/*
 * Lays out the skins shop under a canvas and returns its UISkin with the fields it needs filled
 * in. The background is a sibling of the content, so the screen fade moves and fades the content
 * while the background stays put. The list is a chain of viewport, scroll area and page: the
 * ScrollRect moves the page, and the controller gets a handle to each part. No skin items are
 * created here; the page starts empty.
 */
#include "scene/SkinShopScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIScrollRectController.h"
#include "game/ui/UISkin.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace skin_shop_screen {

UISkin* Build(engine::Transform* canvas) {
    GameObject* screen = MakeFill("UISkin", canvas);
    AddImage(MakeFill("Background", screen->transform()), "Textures/UI/background")->raycastTarget = false;
    UISkin* shop = screen->AddComponent<UISkin>();

    GameObject* content = MakeFill("Content", screen->transform());
    shop->anims = {AddScreenFade(content)};
    Transform* c = content->transform();
    Title(c, "SKINS", {0, 540}, 80, colors::kGold);
    IconButton(c, "Back", "Textures/Icons/icon_back", ButtonColor::Blue, 100, {-280, 540},
               [shop] { shop->Close(true); });
    shop->mCoin = CoinCounter(c, {250, 540}, 0);

    // The list: a viewport over the strip of pages; the one page is the grid.
    const Vector2 view{680, 1000};
    Panel(c, "ListPanel", view + Vector2{20, 20}, {0, -50});
    GameObject* viewport = MakeRect("Viewport", c, view, {0, -50});
    // A nearly invisible image that takes the pointer, so a drag begun between two items still
    // lands on the viewport, where the ScrollRect sits.
    AddImage(viewport, "", colors::Faded(colors::kShadow, 0.01f))->raycastTarget = true;
    GameObject* area = MakeRect("HorizontalScrollArea", viewport->transform(), view, {0, 0}, {0, 1}, {0, 1});
    // Rounds up so that a part-filled last row still counts: 30 items at three to a row give 32 /
    // 3 = 10 rows. The page is then 10 * (250 + 20) + 20 = 2720 high, the last 20 being the grid's
    // top padding.
    const int rows = (30 + UISkin::kItemsPerRow - 1) / UISkin::kItemsPerRow;
    const float pageHeight = static_cast<float>(rows) * (kItemHeight + kItemSpacing) + kItemSpacing;
    GameObject* page = MakeRect("Page", area->transform(), {view.x, pageHeight}, {0, 0}, {0, 1}, {0, 1});
    auto* grid = page->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kItemWidth, kItemHeight};
    grid->spacing = {kItemSpacing, kItemSpacing};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = UISkin::kItemsPerRow;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->padding.top = kItemSpacing;

    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = page->transform();
    scroll->horizontal = false;
    scroll->vertical = true;
    auto* controller = viewport->AddComponent<UIScrollRectController>();
    controller->mScrollRect = scroll;
    controller->viewPort = viewport->transform();
    controller->horizontalScrollArea = area->transform();
    controller->pageSample = page->transform();
    controller->verticalScroll = true;
    controller->horizontalScrollPage = false;
    // Row height and spacing have to match the grid's cell size and spacing above, or the
    // controller would reckon with other rows than the grid lays out.
    controller->verticalItemHeight = kItemHeight;
    controller->verticalitemHeightSpacing = kItemSpacing;
    shop->mScrollController = controller;
    return shop;
}

}  // namespace skin_shop_screen
