// A layout group lays out again only when something it depends on changed since its last layout, and
// then places the children as a fresh layout would.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A grid of five 100 x 50 cells, already laid out. Three columns take 3 * 100 + 2 * 10 = 320 of
// the 330 units and a fourth would need 430, so the cells fall into rows of three and two.
struct GridField {
    Scene scene;
    GameObject* grid = scene.CreateGameObject("Grid");
    GridLayoutGroup* layout = nullptr;
    // In creation order, and not updated when a cell is deactivated or destroyed: an index keeps
    // naming the same cell while its slot in the grid shifts. The entry of a destroyed cell must
    // not be read.
    std::vector<Transform*> cells;

    GridField() {
        grid->transform()->SetSizeDelta({330, 400});
        layout = grid->AddComponent<GridLayoutGroup>();
        layout->cellSize = {100, 50};
        layout->spacing = {10, 10};
        for (int i = 0; i < 5; ++i) cells.push_back(AddCell());
        // Runs the first layout; without it the grid would still be waiting for one when the test
        // begins.
        scene.Frame(0.01f);
    }
    Transform* AddCell() { return scene.CreateGameObject("Cell", grid->transform())->transform(); }
    Vector2 At(int i) const { return cells[static_cast<std::size_t>(i)]->anchoredPosition(); }
};

}  // namespace

TEST(LayoutRebuild, AnIdleGridStaysLaidOutAndAChangeLaysItOutAgain) {
    struct Case {
        const char* change;
        std::function<void(GridField&)> apply;
        // A cell and where a fresh layout puts it (three columns of 110 while the grid is 330 wide,
        // pivots centred: x = 50 + 110 c, y = -25 - 60 r).
        int cell;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {"a child added", [](GridField& f) { f.cells.push_back(f.AddCell()); }, 5, {270, -85}},
        {"a child deactivated", [](GridField& f) { f.cells[0]->gameObject()->SetActive(false); }, 1, {50, -25}},
        {"a child destroyed", [](GridField& f) { Destroy(f.cells[1]->gameObject()); }, 2, {160, -25}},
        {"a child moved away",
         [](GridField& f) {
             // A child's own position counts as a dependency: the layout puts cell 4 back into
             // column 1 of row 1.
             f.cells[4]->SetAnchoredPosition({900, 900});
         },
         4,
         {160, -85}},
        {"the grid narrowed",
         [](GridField& f) {
             // At 220 wide two columns take 210 and three need 320, so cell 2 wraps to the start
             // of the second row.
             f.grid->transform()->SetSizeDelta({220, 400});
         },
         2,
         {50, -85}},
        {"a setting changed",
         [](GridField& f) {
             // Three columns now need 3 * 100 + 2 * 30 = 360, more than 330, so cell 2 wraps. The
             // row spacing stays 10, which keeps y at -85.
             f.layout->spacing = {30, 10};
         },
         2,
         {50, -85}},
        {"marked by hand", [](GridField& f) { f.layout->SetLayoutDirty(); }, 3, {50, -85}},
    };
    for (const Case& c : cases) {
        // A new grid for each case, so that changes do not add up.
        GridField f;
        EXPECT_FALSE(f.layout->NeedsRebuild()) << c.change << ": idle after its layout";
        f.scene.Frame(0.01f);
        EXPECT_FALSE(f.layout->NeedsRebuild()) << c.change << ": idle frames change nothing";

        c.apply(f);
        EXPECT_TRUE(f.layout->NeedsRebuild()) << c.change;
        f.scene.Frame(0.01f);
        EXPECT_FALSE(f.layout->NeedsRebuild()) << c.change << ": laid out";
        EXPECT_EQ(f.At(c.cell), c.expected) << c.change;
    }
}

TEST(LayoutRebuild, AColumnFollowsAChildThatChangesSize) {
    Scene scene;
    GameObject* column = scene.CreateGameObject("Column");
    column->transform()->SetSizeDelta({200, 400});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    std::vector<Transform*> rows;
    for (int i = 0; i < 3; ++i) {
        Transform* row = scene.CreateGameObject("Row", column->transform())->transform();
        row->SetSizeDelta({200, 40});
        rows.push_back(row);
    }
    scene.Frame(0.01f);
    EXPECT_EQ(rows[2]->anchoredPosition().y, -120);  // 40 + 10 + 40 + 10, then half of 40

    // The last row's centre is now 100 + 10 + 40 + 10 and half of 40 down, 180 in all: it moves by
    // the 60 the first row grew.
    rows[0]->SetSizeDelta({200, 100});
    EXPECT_TRUE(layout->NeedsRebuild());
    scene.Frame(0.01f);
    EXPECT_EQ(rows[2]->anchoredPosition().y, -180);
    EXPECT_FALSE(layout->NeedsRebuild());
}
