// The cell-code table of the level boards, with each board's accepted range.
#include <gtest/gtest.h>

#include "game/data/LevelCell.h"

namespace {

using K = LevelCellKind;

// Feeds level codes to LevelCellOf and compares the cells it returns for the one-shot and the
// daily board. The table test holds the value at 5, so a difference between its two columns comes
// from the board alone. The second test turns this round and varies the value for a few chosen
// codes.
TEST(LevelCell, EveryCodeMakesItsCellOnEachBoard) {
    struct Case {
        int code;
        LevelCell oneShot;
        LevelCell daily;
    };
    const LevelCell empty{};
    // Codes -1 to -4 give a brick whose second field is the code without its sign, and 15 to 18
    // one whose field is the code minus 10, so 15 gives 5. The daily board reads 15 to 19 as
    // empty. -5 and 20 lie just outside both ranges.
    const Case cases[] = {
        {-5, empty, empty},
        {-4, {K::Brick, 4}, {K::Brick, 4}},
        {-3, {K::Brick, 3}, {K::Brick, 3}},
        {-2, {K::Brick, 2}, {K::Brick, 2}},
        {-1, {K::Brick, 1}, {K::Brick, 1}},
        {0, empty, empty},
        {1, {K::Brick, 0}, {K::Brick, 0}},
        {2, {K::AddBall}, {K::AddBall}},
        {3, {K::Coin}, {K::Coin}},
        {4, empty, empty},
        {5, {K::DoubleLife}, {K::DoubleLife}},
        {6, {K::Faker}, {K::Faker}},
        {7, empty, empty},
        {8, {K::RowLaser}, {K::RowLaser}},
        {9, {K::ColumnLaser}, {K::ColumnLaser}},
        {10, {K::CrossLaser}, {K::CrossLaser}},
        {11, {K::RowLaser}, {K::RowLaser}},
        {12, {K::ColumnLaser}, {K::ColumnLaser}},
        {13, {K::CrossLaser}, {K::CrossLaser}},
        {14, {K::Faker}, {K::Faker}},
        {15, {K::Brick, 5}, empty},
        {16, {K::Brick, 6}, empty},
        {17, {K::Brick, 7}, empty},
        {18, {K::Brick, 8}, empty},
        {19, {K::IronBrick}, empty},
        {20, empty, empty},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelCellOf(c.code, 5, LevelBoard::OneShot), c.oneShot) << "code " << c.code << " one-shot";
        EXPECT_EQ(LevelCellOf(c.code, 5, LevelBoard::Daily), c.daily) << "code " << c.code << " daily";
    }
}

TEST(LevelCell, ABrickNeedsAPositiveValueWhileOtherCellsIgnoreIt) {
    // These are brick codes on the one-shot board; 1 is the smallest value that still makes a
    // brick.
    for (int code : {-4, -1, 1, 15, 18}) {
        EXPECT_EQ(LevelCellOf(code, 0, LevelBoard::OneShot), LevelCell{}) << code;
        EXPECT_EQ(LevelCellOf(code, -3, LevelBoard::OneShot), LevelCell{}) << code;
        EXPECT_EQ(LevelCellOf(code, 1, LevelBoard::OneShot).kind, K::Brick) << code;
    }
    EXPECT_EQ(LevelCellOf(19, 0, LevelBoard::OneShot).kind, K::IronBrick);
    EXPECT_EQ(LevelCellOf(3, 0, LevelBoard::Daily).kind, K::Coin);
}

}  // namespace
