// The paged list on a small real canvas: the stepped moves frame by frame, the page and row targets
// with their limits, the drag direction lock with the page snap, and the hiding of rows out of view.
#include <gtest/gtest.h>

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/OffscreenScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIScrollRectController.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kCentre{360, 640};  // the canvas centre in screen pixels (one unit, one pixel)
// Row r starts r * kPitch below the top of its page: row 5 at 600, row 9 at 1080.
constexpr float kView = 400, kRow = 100, kGap = 20, kPitch = kRow + kGap;
constexpr int kRows = 10;

// An item that remembers what the list told it last.
class RowItem : public UIItem {
public:
    int shown = -1;  // -1: never told
    // Storing 0 for hidden keeps it apart from the initial -1, so a row the list forgot to tell
    // can't pass for a hidden one.
    void UpdateState(bool show) override { shown = show ? 1 : 0; }
};

// The one anchor serves as both anchors and as the pivot, so `at` runs from that point of the
// parent to the same point of the new rectangle. With {0, 1} that is top left to top left, and
// going down means a negative y.
GameObject* Rect(rendertest::OffscreenScene& s, const char* name, Transform* parent, Vector2 size, Vector2 anchor,
                 Vector2 at = {}) {
    GameObject* go = s.scene.CreateGameObject(name, parent);
    Transform* t = go->transform();
    t->SetAnchors(anchor, anchor);
    t->SetPivot(anchor);
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(at);
    return go;
}

// A 400 x 400 view at the canvas centre over a strip of pages; each page is a column of ten rows,
// 100 high with gaps of 20 (1180 in all).
struct ListFixture {
    rendertest::OffscreenScene s;
    UIScrollRectController* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Transform* area = nullptr;
    Transform* page = nullptr;
    std::vector<RowItem*> rows;

    // Rows are collected when a list is passed. The template passes null, so a fixture's `rows`
    // holds the rows of its first page and not those of the copies.
    static GameObject* MakePage(rendertest::OffscreenScene& s, Transform* parent, std::vector<RowItem*>* rows) {
        GameObject* p = Rect(s, "Page", parent, {kView, kRows * kPitch - kGap}, {0, 1});
        for (int r = 0; r < kRows; ++r) {
            GameObject* row = Rect(s, "Row", p->transform(), {kView, kRow}, {0, 1}, {0, -r * kPitch});
            // Moving the pivot to the centre changes what the position refers to, so the position
            // has to be set again afterwards: row 2 goes to y = -(240 + 50) = -290.
            row->transform()->SetPivot({0.5f, 0.5f});
            row->transform()->SetAnchoredPosition({kView / 2, -(r * kPitch + kRow / 2)});
            auto* item = row->AddComponent<RowItem>();
            if (rows) rows->push_back(item);
        }
        return p;
    }

    ListFixture(bool pagedSwipes = false) {
        // The callback keeps this fixture's address, so the template must not be instantiated
        // after the fixture is gone. Each fixture registers its own callback under the same name.
        engine::TemplateRegistry::Register(
            "Test/ListPage", [this](engine::Scene&, Transform* parent) { return MakePage(s, parent, nullptr); });
        s.scene.BeginBuild();
        GameObject* view = Rect(s, "View", s.canvasRoot(), {kView, kView}, {0.5f, 0.5f});
        view->transform()->SetPivot({0.5f, 0.5f});
        view->AddComponent<engine::Image>();
        area = Rect(s, "Area", view->transform(), {kView, kView}, {0, 1})->transform();
        page = MakePage(s, area, &rows)->transform();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = page;
        scroll->horizontal = false;
        scroll->inertia = false;
        list = view->AddComponent<UIScrollRectController>();
        list->mScrollRect = scroll;
        list->viewPort = view->transform();
        list->horizontalScrollArea = area;
        list->pageSample = page;
        list->pageTemplate = "Test/ListPage";
        list->verticalScroll = true;
        list->horizontalScrollPage = pagedSwipes;
        list->verticalItemHeight = kRow;
        list->verticalitemHeightSpacing = kGap;
        // The controller's fields are filled in before the build ends, so the frame that follows
        // already runs with them.
        s.scene.EndBuild();
        s.Frame();
    }

    // The page hangs from its top left corner, so y grows as the list scrolls down: 0 shows the
    // top, and 1180 - 400 = 780 the end. AreaX falls by 400 for each page to the right.
    float PageY() const { return page->anchoredPosition().y; }
    float AreaX() const { return area->anchoredPosition().x; }
    // Splits the way into four equal moves with a frame after each, as a finger would make it; {0,
    // -360} moves 90 a frame. The release gets a frame of its own, so the list has reacted when
    // this returns.
    void Drag(Vector2 by) {
        s.events->ProcessPointer(kCentre, true, true, false);
        for (int i = 1; i <= 4; ++i) {
            s.events->ProcessPointer(kCentre + by * (static_cast<float>(i) / 4.f), false, true, false);
            s.Frame();
        }
        s.events->ProcessPointer(kCentre + by, false, false, true);
        s.Frame();
    }
};

// Ten steps at two a frame take 5 frames. Twenty-five take 13, because the last frame has a single
// step left.
TEST(UIScrollRectController, ASteppedMoveTakesTwoStepsAFrameAndLandsExactlyOnItsTarget) {
    struct Case {
        bool longer;
        int times;
        int frames;
    };
    for (const Case c : {Case{false, 10, 5}, Case{true, 25, 13}}) {
        ListFixture f;
        f.list->SetMaxPageNum(1);
        f.list->LocateTargetVerticalItem(7, 2, true, c.longer);  // row 5 at the top: 600
        EXPECT_EQ(f.PageY(), 0) << "nothing moves before the first frame";
        for (int frame = 1; frame <= c.frames; ++frame) {
            f.s.Frame();
            // The first frame covers 600 * 2 / 10 = 120 units in the short move and 600 * 2 / 25 =
            // 48 in the long one. The cap matters in frame 13, where 2 * 13 would give 26 of 25
            // steps.
            const int step = std::min(2 * frame, c.times);
            if (frame < c.frames) {
                EXPECT_NEAR(f.PageY(), 600.f * static_cast<float>(step) / static_cast<float>(c.times), 1e-3f)
                    << c.times << " steps, frame " << frame;
            }
        }
        EXPECT_EQ(f.PageY(), 600.f) << c.times << " steps end exactly on the target after " << c.frames << " frames";
        // One more frame passes before the list is asked whether it still moves, and the position
        // must not change in it.
        f.s.Frame();
        EXPECT_FALSE(f.list->IsMoving());
        EXPECT_EQ(f.PageY(), 600.f);
    }
}

TEST(UIScrollRectController, RowAndPageTargetsStayInsideTheList) {
    ListFixture f;
    f.list->SetMaxPageNum(4);
    ASSERT_EQ(f.list->GetPages().size(), 4u);
    EXPECT_EQ(f.area->size().x, 4 * kView);
    EXPECT_EQ(f.list->GetPages()[3]->anchoredPosition().x, 3 * kView);
    struct Page {
        int index, page;
    };
    // Page -3 is held at the first page and 99 at the last, index 3, where the area stands at
    // -1200.
    for (const Page c : {Page{-3, 0}, Page{99, 3}, Page{2, 2}}) {
        f.list->LocateTargetHorizontalItem(c.index, 0, false, false);
        EXPECT_EQ(f.list->currentPageIndex, c.page) << c.index;
        EXPECT_EQ(f.AreaX(), -c.page * kView) << c.index;
    }
    // Back to the first page, since PageY reads that page and the row targets are to act on it.
    f.list->LocateTargetHorizontalItem(0, 0, false, false);
    struct Row {
        int index, pre;
        float y;
    };
    // Row 7 with two rows kept above it: 5 x 120; row 9 would pass the end, 1180 - 400.
    for (const Row c : {Row{7, 2, 600}, Row{9, 2, 780}, Row{-4, 2, 0}, Row{3, 0, 360}}) {
        // Row -4 with two kept above asks for -6 * 120 and is held at 0; row 3 with none above
        // lands on 3 * 120 = 360.
        f.list->LocateTargetVerticalItem(c.index, c.pre, false, false);
        EXPECT_EQ(f.PageY(), c.y) << c.index << "/" << c.pre;
    }
}

TEST(UIScrollRectController, RowsOutOfViewAreHiddenAsTheListMoves) {
    ListFixture f;
    f.list->SetMaxPageNum(1);
    // Works out from the geometry which rows should show, independently of the list. The
    // comparisons are strict, so a row that merely touches an edge counts as hidden. At 600 the
    // view reaches to 1000 and rows 5 to 8 show; at 240 it reaches to 640 and rows 2 to 5 show.
    const auto expectOverlapShown = [&](const char* when) {
        const float top = f.PageY(), bottom = f.PageY() + kView;
        for (int r = 0; r < kRows; ++r) {
            const bool overlaps = r * kPitch < bottom && r * kPitch + kRow > top;
            EXPECT_EQ(f.rows[static_cast<std::size_t>(r)]->shown, overlaps ? 1 : 0) << when << ": row " << r;
        }
    };
    f.list->LocateTargetVerticalItem(7, 2, false, false);
    expectOverlapShown("located at 600");
    f.Drag({0, -360});  // the finger goes down: the list comes back up
    ASSERT_NEAR(f.PageY(), 240, 0.5f);
    expectOverlapShown("dragged to 240");
}

TEST(UIScrollRectController, ASidewaysSwipeSnapsToTheNextPageAndAnEvenDiagonalScrollsTheList) {
    ListFixture f(true);
    f.list->SetMaxPageNum(3);
    // The sideways part, 150, outweighs the 40 upwards, so the drag locks to the horizontal
    // direction and the vertical one is switched off.
    f.Drag({-150, 40});
    EXPECT_EQ(f.list->currentPageIndex, 1) << "moved left: the next page";
    EXPECT_TRUE(f.scroll->horizontal && !f.scroll->vertical);
    // The snap runs on after the release, so six more frames pass before the area must stand
    // exactly on the page.
    f.s.scene.Step(6, 1.f / 60.f);
    EXPECT_EQ(f.AreaX(), -kView) << "snapped onto page 1";
    f.Drag({120, 0});
    f.s.scene.Step(6, 1.f / 60.f);
    EXPECT_EQ(f.list->currentPageIndex, 0);
    EXPECT_EQ(f.AreaX(), 0);
    // 60 against 60 is a tie. It goes to the vertical direction, so neither the page index nor the
    // area may change.
    f.Drag({60, -60});
    EXPECT_TRUE(f.scroll->vertical && !f.scroll->horizontal) << "equal distances count as a list scroll";
    EXPECT_EQ(f.list->currentPageIndex, 0);
    EXPECT_EQ(f.AreaX(), 0);
}

TEST(UIScrollRectController, IndicatorsAreCentredInTheirLayout) {
    // The result is the space on one side: 51 twice leaves 98 of the 200 for three indicators, and
    // 35 twice leaves 30 of the 100 for one.
    EXPECT_EQ(UIScrollRectController::IndicatorPadding(3, 20, 200), 51);
    EXPECT_EQ(UIScrollRectController::IndicatorPadding(1, 20, 100), 35);
    EXPECT_EQ(UIScrollRectController::IndicatorPadding(4, 30, 301), 51);  // 301 - 198 = 103, halved as an integer
}

}  // namespace
