/*
 * Turns a level's floors of cell codes and values into placed objects, moves them down as one
 * board and keeps the score and the win flag. StartNewGame lays rows from index 0 upwards, then
 * starts the entry move, while later floors are created and moved by the derived boards.
 * mCurrentFloorIndex ties the parts together: it is the row being created, the base for the
 * remaining rows and the test for the last floor. Broken bricks report back through
 * RemoveBrickItem, which scores them before the grid lets go of the cell.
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

}  // namespace

// With 14 floors, rows 0 to 9 are laid, mCurrentFloorIndex ends at 9, the board moves down 10 rows
// (800 units) and 4 rows remain. A level without floors lays nothing and keeps index 0.
void BoardLevel::StartNewGame(const Floors& boardAllBrickList, const Floors& boardAllValueList) {
    mFinishedGame = false;
    mBoardAllBrickList = boardAllBrickList;
    mBoardAllValueList = boardAllValueList;
    mMoveFloorCoroutine.Stop();
    // The move routine ends as soon as it has started its tween, so stopping the routine does not
    // stop a move already under way. The tween has to go before the position is reset, or it would
    // carry on from the old board.
    engine::DOTween::Kill(gameObject());
    transform()->SetAnchoredPosition({0, START_Y});
    mGrid.Forget();
    const int floors = static_cast<int>(mBoardAllBrickList.size());
    mCurrentFloorIndex = 0;
    for (int i = 0; i < MAX_SHOWN_FLOORS && i < floors; ++i) {
        // Set before the call, because CreateCurrentFloor takes its row from this index.
        mCurrentFloorIndex = i;
        // A value floor the text leaves out makes no bricks.
        CreateCurrentFloor(mBoardAllBrickList[i], i < static_cast<int>(mBoardAllValueList.size())
                                                      ? mBoardAllValueList[i]
                                                      : std::span<const int>{});
    }
    mCurrentScore = 0;
    mBreakBrickNumPerShoot = 0;
    mMoveFloorCoroutine = StartCoroutine(MoveToCurrentFloor(mCurrentFloorIndex + 1, nullptr));
    if (LevelScreen* screen = Screen()) screen->UpdateState(mCurrentScore, GetRemainRow(), false);
}

engine::Routine BoardLevel::MoveToCurrentFloor(int floor, Callback finishCallback) {
    if (floor == 1) co_await engine::WaitForSeconds{0.3f};
    while (Screen() && Screen()->GetPauseState()) co_await engine::NextFrame{};
    // Checked after the wait, since the game may have been won while a pop-up was open. The board
    // then stays where it is and finishCallback is not called.
    if (Screen() && Screen()->IsGameFinished()) co_return;
    // The chain starts afresh with each move, so the next brick to break is worth 10 again.
    mBreakBrickNumPerShoot = 0;
    SetAllBrickCollider(true);
    UpdateSituation();
    engine::Transform* t = transform();
    // The board's anchor reference is fixed, so its local and anchored heights move together.
    const float y = t->localPosition().y - CELL_SIZE * static_cast<float>(floor);
    engine::TweenPtr move = floor == 1 ? engine::DOLocalMoveY(t, y, 0.2f)->SetEase(engine::Ease::OutBack)
                                       : engine::DOLocalMoveY(t, y, 0.5f);
    // Runs when the board has landed, which is later than the end of this routine.
    move->OnComplete([finishCallback] {
        Speaker::Instance()->PlayNextFloor();
        if (finishCallback) finishCallback();
    });
}

// The placer returns the brick it placed and null for everything else. Lasers, double lives and
// fakers also enter the grid's list of their kind; balls, coins and iron bricks are only placed.
// Cells() decides which codes count, so the same floor text can lay fewer objects on a daily
// board.
void BoardLevel::CreateCurrentFloor(std::span<const int> floorList, std::span<const int> brickValueList) {
    const auto lay = [this](const CellPlacer& place, int code, int value) -> NewBrick* {
        const LevelCell level = LevelCellOf(code, value, Cells());
        switch (level.kind) {
            case LevelCellKind::Brick:
                return place.PlaceBrick(NewBrick::Create(level.shape), value);
            case LevelCellKind::AddBall:
                place.Place(NewAddBall::Create(kItemType));
                break;
            case LevelCellKind::Coin:
                place.Place(NewAddCoin::Create(kItemType));
                break;
            case LevelCellKind::DoubleLife:
                place.PlaceListed(NewDoubleLife::Create(kItemType), mGrid.mDoubleLifeList);
                break;
            case LevelCellKind::Faker:
                place.PlaceListed(NewFaker::Create(kItemType), mGrid.mFakerList);
                break;
            case LevelCellKind::RowLaser:
                place.PlaceListed(NewRowlaser::Create(kItemType), mGrid.mRowLaserList);
                break;
            case LevelCellKind::ColumnLaser:
                place.PlaceListed(NewColumnLaser::Create(kItemType), mGrid.mColumnLaserList);
                break;
            case LevelCellKind::CrossLaser:
                place.PlaceListed(NewCrossLaser::Create(kItemType), mGrid.mCrossLaserList);
                break;
            case LevelCellKind::IronBrick:
                place.Place(NewIronBrick::Create(kItemType));
                break;
            case LevelCellKind::Empty:
                break;
        }
        return nullptr;
    };
    // A cell without a value is 0: it makes no brick.
    mGrid.AddRow(mBrickParent, mCurrentFloorIndex, floorList, brickValueList, 0, lay);
}

int BoardLevel::GetRemainRow() const {
    // With 14 floors and index 9 this is 14 - 10 = 4; an empty level would give -1 and is held at
    // 0.
    return std::max(0, static_cast<int>(mBoardAllBrickList.size()) - (mCurrentFloorIndex + 1));
}

// Once true, the answer stays true until StartNewGame clears the flag. Floors still to come keep
// the level open even when the board is bare.
bool BoardLevel::CheckFinishGame() {
    if (mFinishedGame) return true;
    if (mCurrentFloorIndex < static_cast<int>(mBoardAllBrickList.size()) - 1) return false;
    if (mGrid.HasLiveBrick()) return false;
    mFinishedGame = true;
    return true;
}

void BoardLevel::RemoveRowBrick(int rowFrom, int rowNum) {
    // A count of zero or less breaks nothing, yet the chain is still reset, the screen refreshed
    // and the win checked again.
    if (rowNum > 0) mGrid.BreakRows(rowFrom, rowNum);
    mBreakBrickNumPerShoot = 0;
    if (LevelScreen* screen = Screen()) screen->UpdateState(mCurrentScore, GetRemainRow(), true);
    CheckFinishGame();
}

void BoardLevel::BricksCutValue() {
    for (NewBrick* brick : mGrid.LiveBricks()) brick->CutValue();
    Speaker::Instance()->PlayBreakBrick();
}

void BoardLevel::BricksCutRow() {
    const int row = mGrid.FirstLiveRow();
    // A negative row means no live brick is left. The call is virtual, so a derived board's own
    // row removal runs here too.
    if (row >= 0) RemoveRowBrick(row, 1);
}

void BoardLevel::SetAllBrickCollider(bool isOn) {
    for (NewBrick* brick : mGrid.LiveBricks()) brick->SetColliderOn(isOn);
}

void BoardLevel::UpdateSituation() {
    mGrid.UpdateItems();
    UpdateAllBrickWarningState();
}

void BoardLevel::UpdateAllBrickWarningState() {
    // The index counts from 0, so the bricks are given the number of floors on the board: 10 when
    // the newest row is 9.
    for (NewBrick* brick : mGrid.LiveBricks()) brick->UpdateWarningState(mCurrentFloorIndex + 1);
}

void BoardLevel::DestroyAllChild() {
    mMoveFloorCoroutine.Stop();
    mFinishedGameCoroutine.Stop();
    engine::DOTween::Kill(gameObject());
    if (mBrickParent) {
        bool broke = false;
        for (engine::Transform* child : mBrickParent->children()) {
            engine::GameObject* object = child->gameObject();
            // An object destroyed earlier can still be among the children, and must not be broken
            // or destroyed twice.
            if (object->IsDestroyed()) continue;
            if (NewBrick* brick = object->GetComponent<NewBrick>()) {
                brick->BrickDead(nullptr, false);
                broke = true;
            } else {
                engine::Destroy(object);
            }
        }
        // One sound for the whole board, however many bricks broke.
        if (broke) Speaker::Instance()->PlayBreakBrick();
    }
    mGrid.Forget();
}

// ---- Cell reports ----------------------------------------------------------------------------------

void BoardLevel::RemoveBrickItem(int row, int column) {
    // Only a cell that still holds a brick scores, so this must come before the grid clears it.
    // Three breaks in one chain add 10, 20 and 30, 60 in all.
    if (mGrid.BrickAt(row, column)) {
        mCurrentScore += BREAK_POINTS * mBreakBrickNumPerShoot + BREAK_POINTS;
        ++mBreakBrickNumPerShoot;
        if (LevelScreen* screen = Screen()) screen->UpdateState(mCurrentScore, GetRemainRow(), true);
    }
    mGrid.RemoveBrickItem(row, column);
}
