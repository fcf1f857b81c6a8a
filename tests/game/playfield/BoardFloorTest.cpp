// Floor generation: what a new floor may hold at each floor number, over many seeds of the shared
// random generator.
#include <algorithm>
#include <set>

#include "BoardField.h"

namespace board_test {
namespace {

// Replays the random choices behind a new floor for many seeds and compares what turned up with
// tables of expected results. PrepareRow writes the board state that a choice depends on; a test
// then seeds the shared generator and calls one step of generation directly: the brick count, the
// row of codes, the placing of a tool or the list of values. No frame is stepped. Comparing whole
// sets works both ways: a result outside the table fails, and so does a listed result that no seed
// produced.
constexpr int kSeeds = 300;

// Sets the board up so that the next floor generated is row `f`, with the row below it holding
// `previousBricks` bricks and the game having started with `lastFloorBricks`.
void PrepareRow(Board* board, int f, int previousBricks, int lastFloorBricks) {
    board->mCurrentFloorIndex = f;
    board->mLastFloorBrickNum = lastFloorBricks;
    board->mGrid.mBoardBrickList.clear();
    if (f > 0) {
        std::vector<int> below(BrickGrid::COLUMN_NUM, 0);
        std::fill_n(below.begin(), previousBricks, 1);
        board->mGrid.mBoardBrickList.push_back(below);
    }
}

int Count(const std::vector<int>& row, int code) { return static_cast<int>(std::count(row.begin(), row.end(), code)); }

// Rows 0 and 5 hold one brick whatever came before. In the cases from row 6 on, one more brick is
// expected when the row below is empty or has at least two bricks fewer than the starting count:
// row 30 gives 1 or 2 bricks after 1 of 2, but 2 or 3 after 1 of 3.
TEST(BoardFloor, BrickCountFollowsTheFloorTableAndTheBonus) {
    BoardField f;
    struct Case {
        int row, previous, last;
        std::set<int> counts;
    } cases[] = {
        {0, 0, 0, {1}},      {5, 0, 3, {1}},     {6, 1, 1, {1, 2}},  {6, 0, 1, {2, 3}},   {6, 0, 0, {2, 3}},
        {6, 1, 0, {1, 2}},   {30, 1, 2, {1, 2}}, {30, 1, 3, {2, 3}}, {31, 2, 2, {2}},     {50, 0, 2, {3}},
        {51, 2, 3, {2, 3}},  {80, 1, 3, {3, 4}}, {81, 3, 3, {3}},    {100, 1, 3, {4}},    {101, 3, 3, {3, 4}},
        {120, 1, 4, {4, 5}}, {121, 4, 4, {4}},   {150, 1, 4, {5}},   {151, 4, 4, {4, 5}}, {400, 1, 4, {5, 6}},
    };
    for (const Case& c : cases) {
        PrepareRow(f.board, c.row, c.previous, c.last);
        std::set<int> seen;
        for (int seed = 0; seed < kSeeds; ++seed) {
            // Seeding before each draw makes the result depend on the seed alone, so a failing
            // case can be repeated exactly.
            Random::InitState(static_cast<std::uint32_t>(seed));
            seen.insert(f.board->GetRandomBrickNum());
        }
        EXPECT_EQ(seen, c.counts) << "row " << c.row << " after " << c.previous << " of " << c.last;
    }
}

TEST(BoardFloor, EveryFloorHasOneExtraBallAndItsBricks) {
    BoardField f;
    for (int row = 0; row < 200; row += 7) {
        PrepareRow(f.board, row, 1, 1);
        for (int seed = 0; seed < 20; ++seed) {
            Random::InitState(static_cast<std::uint32_t>(seed));
            const std::vector<int> floor = f.board->GetFloorList();
            ASSERT_EQ(floor.size(), 7u);
            EXPECT_EQ(Count(floor, Board::CODE_ADD_BALL), 1) << "row " << row;
            EXPECT_GE(Count(floor, Board::CODE_BRICK), 1) << "row " << row;
        }
    }
}

TEST(BoardFloor, ToolsComeByFloorNumber) {
    BoardField f;
    struct Case {
        int floor;                // floor number (row + 1)
        std::set<int> always;     // tools on every floor of this number
        std::set<int> sometimes;  // every tool that appears at all
    } cases[] = {
        {1, {}, {}},    {4, {}, {6}},         {5, {3}, {3}},        {7, {}, {}},          {8, {}, {6, 8, 9}},
        {10, {3}, {3}}, {12, {}, {5}},        {14, {}, {}},         {15, {}, {5}},        {20, {}, {6, 8, 9}},
        {21, {}, {5}},  {25, {3}, {3, 8, 9}}, {28, {}, {6, 8, 9}},  {35, {3}, {3, 8, 9}}, {45, {}, {5}},
        {49, {}, {10}}, {50, {3}, {3, 8, 9}}, {55, {3}, {3, 8, 9}}, {56, {}, {6, 8, 9}},  {63, {}, {5}},
        {77, {}, {10}},
    };
    for (const Case& c : cases) {
        // The table counts floors from 1 while the board counts rows from 0, so floor 25 is
        // prepared as row 24.
        PrepareRow(f.board, c.floor - 1, 1, 1);
        std::set<int> seen;
        // Starts with all six tool codes and loses each one that some seed's floor lacks, so what
        // is left was on every floor. Floor 25 ends with 3 here, while 8 and 9 turn up only in
        // `seen`.
        std::set<int> always = {3, 5, 6, 8, 9, 10};
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random::InitState(static_cast<std::uint32_t>(seed));
            const std::vector<int> floor = f.board->GetFloorList();
            std::set<int> tools;
            for (int code : floor) {
                if (code != 0 && code != Board::CODE_BRICK && code != Board::CODE_ADD_BALL) tools.insert(code);
            }
            seen.insert(tools.begin(), tools.end());
            std::erase_if(always, [&](int t) { return !tools.count(t); });
        }
        EXPECT_EQ(seen, c.sometimes) << "floor " << c.floor;
        EXPECT_EQ(always, c.always) << "floor " << c.floor;
    }
}

// An empty cell is taken before any brick: the first floor offers column 2 alone. Without an empty
// cell a brick gives way, and the negative codes in columns 0, 1 and 5 of the third floor count as
// bricks here. Items are not replaced, so the last floor, whose only brick-like code is the 1 in
// column 0, must stay unchanged.
TEST(BoardFloor, AToolGoesIntoAnEmptyCellOrReplacesABrickOfAFullFloor) {
    struct Case {
        std::vector<int> floor;
        std::vector<int> replaceable;  // columns the tool may land in; none: the floor stays as it was
    } cases[] = {
        {{1, 1, 0, 1, 1, 1, 2}, {2}},
        {{1, 1, 1, 1, 1, 1, 2}, {0, 1, 2, 3, 4, 5}},
        {{-1, -2, 2, 5, 6, -4, 9}, {0, 1, 5}},
        {{1, 2, 5, 6, 8, 9, 10}, {}},
    };
    for (const Case& c : cases) {
        std::set<int> landed;
        for (int seed = 0; seed < 100; ++seed) {
            Random::InitState(static_cast<std::uint32_t>(seed));
            std::vector<int> floor = c.floor;
            Board::InsertIntoFloorList(floor, Board::CODE_ADD_COIN);
            int changed = 0;
            for (int column = 0; column < 7; ++column) {
                if (floor[column] == c.floor[column]) continue;
                ++changed;
                EXPECT_EQ(floor[column], Board::CODE_ADD_COIN);
                landed.insert(column);
            }
            EXPECT_EQ(changed, c.replaceable.empty() ? 0 : 1);
        }
        // A hundred seeds have to reach each permitted column at least once, so a placement that
        // favours one column fails too.
        EXPECT_EQ(landed, std::set<int>(c.replaceable.begin(), c.replaceable.end()));
    }
}

// At floors 20, 25 and 50 one brick is doubled; at 55 and 60 it is half the bricks, rounded down.
// Floor 55 with 5 bricks therefore has two values of 110 and five of 55, and with a single brick
// it has none doubled.
TEST(BoardFloor, ValuesAreTheFloorNumberAndSomeBricksAreDoubled) {
    BoardField f;
    struct Case {
        int floor;
        int bricks;
        int doubled;
    } cases[] = {
        {15, 3, 0}, {16, 3, 0}, {20, 3, 1}, {20, 1, 1}, {25, 5, 1}, {50, 6, 1},
        {51, 6, 0}, {55, 1, 0}, {55, 2, 1}, {55, 3, 1}, {55, 5, 2}, {60, 6, 3},
    };
    for (const Case& c : cases) {
        f.board->mCurrentFloorIndex = c.floor - 1;
        std::vector<int> floor(7, 0);
        std::fill_n(floor.begin(), c.bricks, Board::CODE_BRICK);
        // The cases use at most six bricks, so the extra ball in the last column never overwrites
        // one.
        floor[6] = Board::CODE_ADD_BALL;
        std::set<int> doubledColumns;
        for (int seed = 0; seed < 100; ++seed) {
            Random::InitState(static_cast<std::uint32_t>(seed));
            const std::vector<int> values = f.board->GetFloorValueList(floor);
            int doubled = 0;
            for (int column = 0; column < 7; ++column) {
                if (values[column] == 2 * c.floor) {
                    ++doubled;
                    doubledColumns.insert(column);
                    EXPECT_EQ(floor[column], Board::CODE_BRICK);
                } else {
                    // Cells without a brick carry the floor number as well, so the value row has
                    // no gaps.
                    EXPECT_EQ(values[column], c.floor);
                }
            }
            EXPECT_EQ(doubled, c.doubled) << "floor " << c.floor << " with " << c.bricks << " bricks";
        }
        // Any brick may be the doubled one.
        if (c.doubled > 0) {
            EXPECT_EQ(static_cast<int>(doubledColumns.size()), c.bricks) << "floor " << c.floor;
        }
    }
}

}  // namespace
}  // namespace board_test
