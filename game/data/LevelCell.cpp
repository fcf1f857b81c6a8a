/*
 * Turns a level code and its value into the cell to build. The range check runs before the table,
 * so codes 15 to 19 reach their cases only for the one-shot board and are empty on the daily one.
 */
#include "game/data/LevelCell.h"

LevelCell LevelCellOf(int code, int value, LevelBoard board) {
    if (code < kLowestLevelCode || code > HighestLevelCode(board)) return {};
    auto brick = [value](int shape) { return value > 0 ? LevelCell{LevelCellKind::Brick, shape} : LevelCell{}; };
    if (code < 0) return brick(-code);
    switch (code) {
        case 1:
            return brick(0);
        case 2:
            return {LevelCellKind::AddBall};
        case 3:
            return {LevelCellKind::Coin};
        case 5:
            return {LevelCellKind::DoubleLife};
        case 6:
        case 14:
            return {LevelCellKind::Faker};
        case 8:
        case 11:
            return {LevelCellKind::RowLaser};
        case 9:
        case 12:
            return {LevelCellKind::ColumnLaser};
        case 10:
        case 13:
            return {LevelCellKind::CrossLaser};
        case 15:
        case 16:
        case 17:
        case 18:
            // Code 15 gives shape 5 and code 18 gives shape 8, continuing after shapes 1 to 4 of
            // the negative codes.
            return brick(code - 10);
        case 19:
            // The value is not looked at here, so an iron brick is made even when it is 0.
            return {LevelCellKind::IronBrick};
        default:
            return {};
    }
}
