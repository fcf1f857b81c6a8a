// What a level cell code makes on a level board. Both level boards read the same table; the daily
// board accepts codes -4 to 14 and the one-shot board -4 to 19, and a code outside a board's range
// is an empty cell. A brick needs a positive value: a brick cell whose value is 0 or less is empty.
//
//   -4..-1  brick of shape 4..1      1  brick of shape 0        2  extra-ball pickup   3  coin pickup
//   5       double-life item         6, 14  faker item          8, 11  row laser
//   9, 12   column laser             10, 13 cross laser         0, 4, 7  empty
//   15..18  brick of shape 5..8 (bomb, row-laser, column-laser, cross-laser brick)   19 iron brick
#pragma once

enum class LevelBoard { OneShot, Daily };

enum class LevelCellKind {
    Empty,
    Brick,
    AddBall,
    Coin,
    DoubleLife,
    Faker,
    RowLaser,
    ColumnLaser,
    CrossLaser,
    IronBrick
};

struct LevelCell {
    LevelCellKind kind = LevelCellKind::Empty;
    int shape = -1;  // 0 to 8 for a brick: the template "Prefabs/NewBrick" + shape

    bool operator==(const LevelCell&) const = default;
};

constexpr int kLowestLevelCode = -4;
constexpr int HighestLevelCode(LevelBoard board) { return board == LevelBoard::Daily ? 14 : 19; }

LevelCell LevelCellOf(int code, int value, LevelBoard board);
