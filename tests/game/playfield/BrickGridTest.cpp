// The grid of cells both kinds of board keep: how a row is stored and laid, what forgetting keeps,
// and which cell reports reach a cell.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/playfield/BrickGrid.h"
#include "game/playfield/NewBrick.h"

namespace {

using Row = std::vector<int>;

// Drives a BrickGrid on its own, without a board or real bricks: the laying callbacks return null
// and just note what they are given. AddRow wraps the grid's own call and returns the cells as
// Laid records, and Rooms collects the addresses of the rows' storage. With these the tests check
// the stored rows, the order of storing and laying, the reuse of forgotten rows, and how the grid
// answers reports about cells inside and outside it.
struct Laid {
    int row, column, code, value;
    std::size_t brickRowsThen;  // the grid's brick rows while the cell was laid
    // Lets whole lists of cells be compared at once, brickRowsThen included, so a brick row that
    // joins too early fails the comparison.
    bool operator==(const Laid&) const = default;
};

// Adds a row whose cells make no object, noting every cell laid.
std::vector<Laid> AddRow(BrickGrid& grid, int row, const Row& codes, const Row& values, int valueFill) {
    // The null parent is harmless here because the callback makes no object. The lambda fills laid
    // by reference while grid.AddRow is running, so the list is complete on return.
    std::vector<Laid> laid;
    grid.AddRow(nullptr, row, codes, values, valueFill, [&](const CellPlacer& place, int code, int value) -> NewBrick* {
        laid.push_back({place.row, place.column, code, value, grid.mAllBricks.size()});
        return nullptr;
    });
    return laid;
}

TEST(BrickGrid, ARowIsFittedToSevenCellsStoredAndLaidColumnByColumn) {
    struct Case {
        const char* name;
        Row codes, values;
        int fill;
        Row storedCodes, storedValues;
    } cases[] = {
        {"seven cells", {1, 0, 2, 0, 5, 6, 8}, {3, 0, 1, 0, 1, 1, 1}, 9, {1, 0, 2, 0, 5, 6, 8}, {3, 0, 1, 0, 1, 1, 1}},
        {"short rows take empty codes and the fill value",
         {1, 2},
         {4},
         9,
         {1, 2, 0, 0, 0, 0, 0},
         {4, 9, 9, 9, 9, 9, 9}},
        {"no values", {1, 1, 1, 1, 1, 1, 1}, {}, 0, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}},
        {"long rows lose their tail",
         {1, 2, 3, 5, 6, 8, 9, 10},
         {1, 2, 3, 4, 5, 6, 7, 8},
         0,
         {1, 2, 3, 5, 6, 8, 9},
         {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        BrickGrid grid(10);
        // Puts the row under test at index 2, so a mix-up between a row's index and the first row
        // would show.
        grid.AddEmptyRows(2);
        const std::vector<Laid> laid = AddRow(grid, 2, c.codes, c.values, c.fill);
        ASSERT_EQ(grid.mBoardBrickList.size(), 3u) << c.name;
        EXPECT_EQ(grid.mBoardBrickList[2], c.storedCodes) << c.name;
        EXPECT_EQ(grid.mBoardValueList[2], c.storedValues) << c.name;
        EXPECT_EQ(grid.mAllBricks.size(), 3u) << c.name;
        std::vector<Laid> expected;
        for (int column = 0; column < BrickGrid::COLUMN_NUM; ++column) {
            // The last 2 is the number of brick rows during laying: the two empty ones. The third
            // is counted just after AddRow returns, as the size check above shows.
            expected.push_back({2, column, c.storedCodes[column], c.storedValues[column], 2});
        }
        EXPECT_EQ(laid, expected) << c.name << ": the bricks join once the whole row is laid";
    }
}

// While column c is laid, the callback sets the value of column 6 - c to 1. Laying column 2 thus
// changes column 4 before its turn, yet column 4 must still be handed the 5 it was given. This
// holds only if laying does not read the stored row afresh. It also shows that the code and value
// rows are in the grid before the first cell is laid, or the reports would have nothing to change.
TEST(BrickGrid, CellsAreLaidAsStoredThoughLayingChangesTheStoredRow) {
    BrickGrid grid(10);
    std::vector<int> values;
    grid.AddRow(nullptr, 0, Row{1, 1, 1, 1, 1, 1, 1}, Row{5, 5, 5, 5, 5, 5, 5}, 0,
                [&](const CellPlacer& place, int, int value) -> NewBrick* {
                    values.push_back(value);
                    // A laid cell that reports at once, as a brick taking its number does.
                    grid.SetBrickValue(place.row, BrickGrid::COLUMN_NUM - 1 - place.column, 1);
                    grid.RemoveOtherItem(place.row, place.column);
                    return nullptr;
                });
    EXPECT_EQ(values, Row(7, 5));
    EXPECT_EQ(grid.mBoardValueList[0], Row(7, 1));
    EXPECT_EQ(grid.mBoardBrickList[0], Row(7, 0));
}

// Where a grid's rows keep their cells.
std::set<const void*> Rooms(const BrickGrid& grid, std::size_t fromRow) {
    // Gives three addresses per row. The three lists are indexed together, so they must be equally
    // long.
    std::set<const void*> rooms;
    for (std::size_t row = fromRow; row < grid.mAllBricks.size(); ++row) {
        rooms.insert(grid.mBoardBrickList[row].data());
        rooms.insert(grid.mBoardValueList[row].data());
        rooms.insert(grid.mAllBricks[row].data());
    }
    return rooms;
}

TEST(BrickGrid, ForgottenRowsKeepTheirRoomForTheRowsLaidNext) {
    BrickGrid grid(9);
    grid.AddEmptyRows(2);
    // The fill value of 3 goes into all seven cells, as no values are given. A reused row that was
    // not overwritten would show those threes later.
    AddRow(grid, 2, {1, 2, 3}, {}, 3);
    const std::set<const void*> rooms = Rooms(grid, 0);

    // Both the empty rows and the laid one go to the spares, so three rows give three spares in
    // each list.
    grid.Forget();
    EXPECT_TRUE(grid.mBoardBrickList.empty() && grid.mBoardValueList.empty() && grid.mAllBricks.empty());
    EXPECT_EQ(grid.mSpareCodeRows.size(), 3u);
    EXPECT_EQ(grid.mSpareValueRows.size(), 3u);
    EXPECT_EQ(grid.mSpareBrickRows.size(), 3u);

    grid.AddEmptyRows(2);
    EXPECT_EQ(grid.mSpareCodeRows.size(), 3u) << "empty rows are made new";
    // The forgotten rows still hold their storage as spares, so rows made new cannot share an
    // address with them.
    for (const void* room : Rooms(grid, 0)) EXPECT_EQ(rooms.count(room), 0u);
    for (int row = 2; row < 5; ++row) AddRow(grid, row, {2, 2}, {1, 1}, 0);
    // Starts at row 2 to leave out the new empty rows. Three laid rows use up the three spares of
    // each list.
    EXPECT_EQ(Rooms(grid, 2), rooms) << "every laid row stands in the room of a forgotten one";
    EXPECT_TRUE(grid.mSpareCodeRows.empty() && grid.mSpareValueRows.empty() && grid.mSpareBrickRows.empty());
    const Row laid{2, 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(grid.mBoardBrickList, (BrickGrid::Floors{Row(7, 0), Row(7, 0), laid, laid, laid}));
    const Row values{1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(grid.mBoardValueList, (BrickGrid::Floors{Row(7, 0), Row(7, 0), values, values, values}));
}

TEST(BrickGrid, CellReportsReachOnlyCellsOfTheGrid) {
    // The grid below has two rows of seven cells, so (1, 6) is its last cell, and the outside
    // cases step one past each of its four edges.
    struct Case {
        int row, column;
        bool inside;
    } cases[] = {{0, 0, true}, {1, 6, true}, {-1, 0, false}, {2, 0, false}, {0, -1, false}, {0, 7, false}};
    // Each report, and what it leaves in a cell that held code 2 and value 4.
    struct Report {
        const char* name;
        // Plain function pointers are enough because the lambdas capture nothing.
        void (*report)(BrickGrid&, int, int);
        int code, value;
    } reports[] = {
        {"a point lost", [](BrickGrid& g, int r, int c) { g.UpdateBrickValue(r, c); }, 2, 3},
        {"a new number", [](BrickGrid& g, int r, int c) { g.SetBrickValue(r, c, 8); }, 2, 8},
        {"an item gone", [](BrickGrid& g, int r, int c) { g.RemoveOtherItem(r, c); }, 0, 4},
        {"a brick gone", [](BrickGrid& g, int r, int c) { g.RemoveBrickItem(r, c); }, 0, 0},
    };
    for (const Case& c : cases) {
        for (const Report& r : reports) {
            // A new grid for each pair of cell and report, so one report's change cannot carry
            // over to the next.
            BrickGrid grid(9);
            AddRow(grid, 0, Row(7, 2), Row(7, 4), 0);
            AddRow(grid, 1, Row(7, 2), Row(7, 4), 0);
            BrickGrid::Floors codes = grid.mBoardBrickList;
            BrickGrid::Floors values = grid.mBoardValueList;
            EXPECT_EQ(grid.HasCell(c.row, c.column), c.inside);
            // Also called for cells outside the grid, where it must return without changing
            // anything. The expected copies are then left as they were, and the whole grid is
            // compared, so a write to a wrong cell shows too.
            r.report(grid, c.row, c.column);
            if (c.inside) {
                codes[c.row][c.column] = r.code;
                values[c.row][c.column] = r.value;
            }
            EXPECT_EQ(grid.mBoardBrickList, codes) << r.name << " at " << c.row << "," << c.column;
            EXPECT_EQ(grid.mBoardValueList, values) << r.name << " at " << c.row << "," << c.column;
        }
    }
}

}  // namespace
