/*
 * Builds a level's board from its code and value floors, moves it down, and keeps score as bricks
 * break. StartNewGame creates the first floors and starts the move; later floors are added through
 * CreateCurrentFloor by the derived board. Codes, values and brick references sit in parallel
 * lists indexed by row and column, row 0 being the lowest floor, and the cell reports at the end
 * keep them in step with the objects. mCurrentFloorIndex is the newest row and decides both the
 * remaining rows and the win.
 */
#include "game/modes/BoardLevel.h"

#include <algorithm>

#include "engine/tween/DOTween.h"
#include "game/modes/LevelScreen.h"
#include "game/playfield/BrickGrid.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewIronBrick.h"
#include "game/playfield/NewRowlaser.h"
#include "game/sound/Speaker.h"

namespace {

// Every object that is not a brick has kind 1 on a level board (80-unit cells).
constexpr int kItemType = 1;

// A level floor as exactly seven cells; missing cells are empty.
std::vector<int> SevenCells(const std::vector<int>& row) {
    std::vector<int> cells(BoardLevel::COLUMN_NUM, 0);
    for (int c = 0; c < BoardLevel::COLUMN_NUM && c < static_cast<int>(row.size()); ++c) cells[c] = row[c];
    return cells;
}

}  // namespace

// Drops only the records of created cells; the objects themselves and the level's own floor lists
// stay.
void BoardLevel::ForgetCells() {
    mBoardBrickList.clear();
    mBoardValueList.clear();
    mAllBricks.clear();
    mDoubleLifeList.clear();
    mFakerList.clear();
    mRowLaserList.clear();
    mColumnLaserList.clear();
    mCrossLaserList.clear();
}

// Objects of an earlier board are not destroyed here; DestroyAllChild does that.
void BoardLevel::StartNewGame(const Floors& boardAllBrickList, const Floors& boardAllValueList) {
    mFinishedGame = false;
    mBoardAllBrickList = boardAllBrickList;
    mBoardAllValueList = boardAllValueList;
    mMoveFloorCoroutine.Stop();
    engine::DOTween::Kill(gameObject());
    // Each move starts from the current height, so the board must be back at START_Y, with no old
    // tween running, before the first one.
    transform()->SetAnchoredPosition({0, START_Y});
    ForgetCells();
    const int floors = static_cast<int>(mBoardAllBrickList.size());
    mCurrentFloorIndex = 0;
    for (int i = 0; i < MAX_SHOWN_FLOORS && i < floors; ++i) {
        // Set before the floor is created, because CreateCurrentFloor takes its row from it. After
        // three floors it is 2, and the move below goes down 2 + 1 = 3 cells.
        mCurrentFloorIndex = i;
        // A value floor the text leaves out makes no bricks.
        const std::vector<int> values =
            i < static_cast<int>(mBoardAllValueList.size()) ? mBoardAllValueList[i] : std::vector<int>{};
        CreateCurrentFloor(mBoardAllBrickList[i], values);
    }
    mCurrentScore = 0;
    mBreakBrickNumPerShoot = 0;
    mMoveFloorCoroutine = StartCoroutine(MoveToCurrentFloor(mCurrentFloorIndex + 1, nullptr));
    if (LevelScreen* screen = Screen()) screen->UpdateState(mCurrentScore, GetRemainRow(), false);
}

// floor is the number of cells to move down, not a floor index. The routine ends once the tween
// has started, so stopping the coroutine later does not stop the movement; that is why the tweens
// are killed separately.
engine::Routine BoardLevel::MoveToCurrentFloor(int floor, Callback finishCallback) {
    if (floor == 1) co_await engine::WaitForSeconds{0.3f};
    while (Screen() && Screen()->GetPauseState()) co_await engine::NextFrame{};
    // Checked after the pause, since the game may have ended while a pop-up was open.
    if (Screen() && Screen()->IsGameFinished()) co_return;
    mBreakBrickNumPerShoot = 0;
    SetAllBrickCollider(true);
    UpdateSituation();
    engine::Transform* t = transform();
    // The board's anchor reference is fixed, so its local and anchored heights move together.
    const float y = t->localPosition().y - CELL_SIZE * static_cast<float>(floor);
    // A single step overshoots a little and settles back; the longer opening move takes 0.5
    // seconds. A level with one floor opens with the single step.
    engine::TweenPtr move = floor == 1 ? engine::DOLocalMoveY(t, y, 0.2f)->SetEase(engine::Ease::OutBack)
                                       : engine::DOLocalMoveY(t, y, 0.5f);
    // The callback is captured by copy because the tween completes after this routine has
    // returned.
    move->OnComplete([finishCallback] {
        Speaker::Instance()->PlayNextFloor();
        if (finishCallback) finishCallback();
    });
}

// Appends one row to each of the three grids. List position and mCurrentFloorIndex agree only
// while floors are created in order from 0, one per index.
void BoardLevel::CreateCurrentFloor(const std::vector<int>& floorList, const std::vector<int>& brickValueList) {
    const std::vector<int> codes = SevenCells(floorList);
    const std::vector<int> values = SevenCells(brickValueList);
    mBoardBrickList.push_back(codes);
    mBoardValueList.push_back(values);
    // One slot per column; cells without a brick stay null, so columns keep their positions.
    std::vector<engine::Ref<NewBrick>> bricks(COLUMN_NUM);
    const int row = mCurrentFloorIndex;
    for (int column = 0; column < COLUMN_NUM; ++column) {
        const brick_grid::CellPlacer place{mBrickParent, row, column};
        const LevelCell level = LevelCellOf(codes[column], values[column], Cells());
        switch (level.kind) {
            case LevelCellKind::Brick:
                if (NewBrick* brick = NewBrick::Create(level.shape)) {
                    brick->Init(mBrickParent, row, column, values[column]);
                    bricks[column] = brick;
                }
                break;
            case LevelCellKind::AddBall:
                place.Place(NewAddBall::Create(kItemType));
                break;
            case LevelCellKind::Coin:
                place.Place(NewAddCoin::Create(kItemType));
                break;
            case LevelCellKind::DoubleLife:
                place.PlaceListed(NewDoubleLife::Create(kItemType), mDoubleLifeList);
                break;
            case LevelCellKind::Faker:
                place.PlaceListed(NewFaker::Create(kItemType), mFakerList);
                break;
            case LevelCellKind::RowLaser:
                place.PlaceListed(NewRowlaser::Create(kItemType), mRowLaserList);
                break;
            case LevelCellKind::ColumnLaser:
                place.PlaceListed(NewColumnLaser::Create(kItemType), mColumnLaserList);
                break;
            case LevelCellKind::CrossLaser:
                place.PlaceListed(NewCrossLaser::Create(kItemType), mCrossLaserList);
                break;
            case LevelCellKind::IronBrick:
                place.Place(NewIronBrick::Create(kItemType));
                break;
            case LevelCellKind::Empty:
                break;
        }
    }
    mAllBricks.push_back(std::move(bricks));
}

int BoardLevel::GetRemainRow() const {
    // With 20 floors and index 8, 20 - 9 = 11 rows are still to come. The lower bound matters when
    // the index has passed the last floor.
    return std::max(0, static_cast<int>(mBoardAllBrickList.size()) - (mCurrentFloorIndex + 1));
}

bool BoardLevel::CheckFinishGame() {
    if (mFinishedGame) return true;
    // An empty board is no win while floors are still to enter: with 20 floors the index must have
    // reached 19.
    if (mCurrentFloorIndex < static_cast<int>(mBoardAllBrickList.size()) - 1) return false;
    if (brick_grid::HasLiveBrick(mAllBricks)) return false;
    mFinishedGame = true;
    return true;
}

void BoardLevel::RemoveRowBrick(int rowFrom, int rowNum) {
    // A rowNum of 0 breaks nothing, but still resets the bonus, refreshes the screen and checks
    // for the win.
    if (rowNum > 0) brick_grid::BreakRows(mAllBricks, rowFrom, rowNum);
    mBreakBrickNumPerShoot = 0;
    if (LevelScreen* screen = Screen()) screen->UpdateState(mCurrentScore, GetRemainRow(), true);
    CheckFinishGame();
}

void BoardLevel::BricksCutValue() {
    for (NewBrick* brick : brick_grid::LiveBricks(mAllBricks)) brick->CutValue();
    Speaker::Instance()->PlayBreakBrick();
}

// Searches upwards from row 0 and removes just the first row that still has bricks. The call is
// virtual, so a derived board can react to a win.
void BoardLevel::BricksCutRow() {
    for (int row = 0; row < static_cast<int>(mAllBricks.size()); ++row) {
        if (GetRowBricks(row).empty()) continue;
        RemoveRowBrick(row, 1);
        return;
    }
}

void BoardLevel::SetAllBrickCollider(bool isOn) {
    for (NewBrick* brick : brick_grid::LiveBricks(mAllBricks)) brick->SetColliderOn(isOn);
}

void BoardLevel::UpdateSituation() {
    brick_grid::UpdateItems(mDoubleLifeList);
    brick_grid::UpdateItems(mFakerList);
    brick_grid::UpdateItems(mRowLaserList);
    brick_grid::UpdateItems(mColumnLaserList);
    brick_grid::UpdateItems(mCrossLaserList);
    UpdateAllBrickWarningState();
}

void BoardLevel::UpdateAllBrickWarningState() {
    // Passes the count of floors entered so far, one more than the newest row's index.
    for (NewBrick* brick : brick_grid::LiveBricks(mAllBricks)) brick->UpdateWarningState(mCurrentFloorIndex + 1);
}

void BoardLevel::DestroyAllChild() {
    // Both routines stop first, so neither can move the board or announce a win once it is torn
    // down.
    mMoveFloorCoroutine.Stop();
    mFinishedGameCoroutine.Stop();
    engine::DOTween::Kill(gameObject());
    if (mBrickParent) {
        bool broke = false;
        for (engine::Transform* child : mBrickParent->children()) {
            engine::GameObject* object = child->gameObject();
            // An object already marked destroyed can still be listed as a child and must not be
            // broken a second time.
            if (object->IsDestroyed()) continue;
            if (NewBrick* brick = object->GetComponent<NewBrick>()) {
                brick->BrickDead(nullptr, false);
                broke = true;
            } else {
                engine::Destroy(object);
            }
        }
        // One sound for the whole board instead of one per brick.
        if (broke) Speaker::Instance()->PlayBreakBrick();
    }
    ForgetCells();
}

// ---- Cell reports ----------------------------------------------------------------------------------

bool BoardLevel::HasCell(int row, int column) const {
    return row >= 0 && row < static_cast<int>(mBoardBrickList.size()) && column >= 0 && column < COLUMN_NUM;
}

void BoardLevel::RemoveBrickItem(int row, int column) {
    if (brick_grid::BrickAt(mAllBricks, row, column)) {
        // The bonus grows with each break since the last reset: the first gives 1 x BREAK_POINTS,
        // the second 2 x and the third 3 x, so three breaks add 6 x BREAK_POINTS.
        mCurrentScore += BREAK_POINTS * mBreakBrickNumPerShoot + BREAK_POINTS;
        ++mBreakBrickNumPerShoot;
        if (LevelScreen* screen = Screen()) screen->UpdateState(mCurrentScore, GetRemainRow(), true);
    }
    if (!HasCell(row, column)) return;
    mBoardBrickList[row][column] = 0;
    mBoardValueList[row][column] = 0;
    // Clearing the reference also keeps a repeated report for this cell from scoring again.
    mAllBricks[row][column] = nullptr;
}

void BoardLevel::RemoveOtherItem(int row, int column) {
    // Only the code is cleared; items are not in mAllBricks and do not score.
    if (HasCell(row, column)) mBoardBrickList[row][column] = 0;
}

void BoardLevel::UpdateBrickValue(int row, int column) {
    // Lowers the recorded value by one per report; the brick object itself is not touched.
    if (HasCell(row, column)) --mBoardValueList[row][column];
}

void BoardLevel::SetBrickValue(int row, int column, int value) {
    if (HasCell(row, column)) mBoardValueList[row][column] = value;
}

// ---- Queries -------------------------------------------------------------------------------------

void BoardLevel::GetRowBricks(int rowIndex, std::vector<NewBrick*>& bricks) const {
    brick_grid::RowBricks(mAllBricks, rowIndex, bricks);
}

// Reads the same grid in which RemoveBrickItem clears broken cells, so results reflect the board
// at the time of the call.
void BoardLevel::GetColumnBricks(int columnIndex, std::vector<NewBrick*>& bricks) const {
    brick_grid::ColumnBricks(mAllBricks, columnIndex, MAX_SHOWN_FLOORS, bricks);
}

void BoardLevel::GetCrossBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const {
    brick_grid::CrossBricks(mAllBricks, rowIndex, columnIndex, MAX_SHOWN_FLOORS, bricks);
}
