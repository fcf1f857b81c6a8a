/*
 * Runs the endless board: draws the codes and values of a new row, turns them into cell objects in
 * the grid and slides the whole board down to bring the row into play. Starting and resuming go
 * through ResetBoard, CreateCurrentFloor and MoveToCurrentFloor; NextFloor does the same for one
 * row, without the reset. All of them share mCurrentFloorIndex, which counts from 0 and must be
 * set before a row is generated or created. Values and checkpoints use the floor number, which is
 * the index plus one.
 */
#include "game/playfield/Board.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "game/data/DataUser.h"
#include "game/data/GameSaveData.h"
#include "game/data/StoredLimits.h"
#include "game/playfield/BoardScreen.h"
#include "game/playfield/BrickGrid.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewRowlaser.h"
#include "game/sound/Speaker.h"

using engine::Random;

namespace {

// Codes -4 to -1 count as bricks here too, although the generator below writes only 1 for a brick.
bool IsBrickCode(int code) { return code == 1 || (code >= -4 && code <= -1); }

int CountCode(const std::vector<int>& row, int code) {
    return static_cast<int>(std::count(row.begin(), row.end(), code));
}

// Draws random columns until one satisfies the test; the caller makes sure one does.
template <class Test>
int DrawColumn(const std::vector<int>& floorList, Test test) {
    for (;;) {
        // The upper bound is left out, so columns 0 to 6 come up. Drawing again on a miss keeps
        // the choice even among the columns that fit; with none that fits the loop would not end.
        const int column = Random::Range(0, BrickGrid::COLUMN_NUM);
        if (test(floorList[column])) return column;
    }
}

}  // namespace

// ---- Game set-up -------------------------------------------------------------------------------

void Board::ResetBoard() {
    // A wait left over from NextFloor would slide the new board one floor too far, and a running
    // slide would overwrite the position set below, so both are stopped first.
    StopAllCoroutines();
    engine::DOTween::Kill(gameObject());
    transform()->SetAnchoredPosition({0, START_Y});
    mGrid.Forget();
}

void Board::StartCheckPointNewGame(int checkPoint) {
    if (checkPoint < 1) {
        engine::Debug::LogWarning("checkpoint " + std::to_string(checkPoint) + " starts at floor 1");
        checkPoint = 1;
    }
    ResetBoard();
    // Checkpoint 21 puts 20 empty rows underneath, so the first generated row has index 20 and its
    // bricks are worth 21.
    mGrid.AddEmptyRows(checkPoint - 1);
    mCurrentFloorIndex = checkPoint - 1;
    DoCreateCurrentFloor();
    // Set only when a game starts or resumes; GetRandomBrickNum measures later rows against it.
    mLastFloorBrickNum = GetCurrentFloorBrickNum();
    MoveToCurrentFloor(checkPoint, [checkPoint] {
        if (BoardScreen* screen = Screen()) screen->ShowStartCheckpoint(checkPoint);
    });
    if (BoardScreen* screen = Screen()) screen->UpdateState(mCurrentFloorIndex);
}

void Board::StartNewGame(const Floors& boardBrickList, const Floors& boardValueList) {
    if (boardBrickList.empty()) {
        engine::Debug::LogWarning("no saved floors to resume; starting at floor 1");
        StartCheckPointNewGame(1);
        return;
    }
    ResetBoard();
    for (std::size_t i = 0; i < boardBrickList.size(); ++i) {
        // CreateCurrentFloor takes both the row and the default brick value from this index, so it
        // has to advance with the loop.
        mCurrentFloorIndex = static_cast<int>(i);
        // Values that were never saved are those the floor was made with.
        CreateCurrentFloor(boardBrickList[i], i < boardValueList.size() ? boardValueList[i] : std::span<const int>{});
    }
    mLastFloorBrickNum = GetCurrentFloorBrickNum();
    // Twelve saved rows leave the index at 11 and slide the board down twelve cells.
    MoveToCurrentFloor(mCurrentFloorIndex + 1, [] {
        if (BoardScreen* screen = Screen()) screen->ShowResumeChallenge();
    });
    if (BoardScreen* screen = Screen()) screen->UpdateState(mCurrentFloorIndex);
}

void Board::ContinueGame(int rowFrom) {
    RemoveRowBrick(rowFrom, 3);
    // Comes after the rows are broken, so the warnings and the save reflect the board without
    // them.
    UpdateSituation();
}

void Board::BricksCutValue() {
    mGrid.ForEachLiveBrick([](NewBrick* brick) { brick->CutValue(); });
    Speaker::Instance()->PlayBreakBrick();
    SaveProgress();
}

void Board::BricksCutRow() {
    const int row = mGrid.FirstLiveRow();
    // A negative row means no live brick is left: nothing is removed and nothing is saved.
    if (row < 0) return;
    RemoveRowBrick(row, 1);
    SaveProgress();
}

void Board::DestroyAllChild() {
    StopAllCoroutines();
    engine::DOTween::Kill(gameObject());
    for (NewBrick* brick : mGrid.LiveBricks()) brick->BrickDead(nullptr, false);
    if (mBrickParent) {
        for (engine::Transform* child : mBrickParent->children()) {
            engine::GameObject* object = child->gameObject();
            // The live bricks were already ended above through BrickDead, so this pass deals with
            // the other children: items are discarded, and what is neither brick nor item is
            // destroyed.
            if (object->GetComponent<NewBrick>()) continue;
            if (auto* item = object->GetComponent<BoardItem>()) {
                item->Discard();
            } else {
                engine::Destroy(object);
            }
        }
    }
    mGrid.Forget();
}

void Board::SaveProgress() {
    DataUser* user = DataUser::Instance();
    if (!user) return;
    BoardScreen* screen = Screen();
    // With no endless screen the stored ball count is written back unchanged.
    const int balls = screen ? screen->CurrentBallsNum() : user->GetDataUser().ballNum;
    user->SaveBoard(balls, mGrid.mBoardBrickList, mGrid.mBoardValueList);
}

bool Board::ShowCheckPoint() {
    // The first floor earns no checkpoint. Later, clearing the board at index 20 stores 21, the
    // number StartCheckPointNewGame expects.
    if (mCurrentFloorIndex == 0) return false;
    if (mGrid.HasLiveBrick()) return false;
    const int checkPoint = mCurrentFloorIndex + 1;
    if (DataUser* user = DataUser::Instance()) user->SetCheckPoint(checkPoint);
    engine::Debug::Log("New CheckPoint = " + std::to_string(checkPoint));
    return true;
}

int Board::GetCurrentFloorBrickNum() const {
    const BrickGrid::Floors& codes = mGrid.mBoardBrickList;
    // The newest row is the last one in the grid. While a new row is being generated it has not
    // been added yet, so this still counts the row before it.
    return codes.empty() ? 0 : CountCode(codes.back(), CODE_BRICK);
}

// ---- Play ----------------------------------------------------------------------------------------

void Board::NextFloor() {
    // The index grows first because generating and creating the row both read it.
    ++mCurrentFloorIndex;
    DoCreateCurrentFloor();
    // The row is laid at once, but the board starts to slide half a second later. ResetBoard and
    // DestroyAllChild cancel this wait.
    DoWaitFor(0.5f, [this] { MoveToCurrentFloor(1, nullptr); });
    if (BoardScreen* screen = Screen()) screen->UpdateState(mCurrentFloorIndex);
}

void Board::DoCreateCurrentFloor() {
    MakeFloorList(mNewFloorCodes);
    MakeFloorValueList(mNewFloorCodes, mNewFloorValues);
    CreateCurrentFloor(mNewFloorCodes, mNewFloorValues);
}

void Board::MoveToCurrentFloor(int floor, Callback finishCallback) {
    SetAllBrickCollider(true);
    // Runs before the slide starts, so progress is already saved with the new row if the slide is
    // cut short.
    UpdateSituation();
    // The board's anchor reference is fixed, so its local and anchored heights move together.
    engine::Transform* t = transform();
    const float y = t->localPosition().y;
    // The target is counted from where the board stands now: one floor is 100 units in 0.5
    // seconds, twelve floors are 1200 in 0.8.
    engine::TweenPtr move = floor == 1 ? engine::DOLocalMoveY(t, y - CELL_SIZE, 0.5f)->SetEase(engine::Ease::OutBack)
                                       : engine::DOLocalMoveY(t, y - CELL_SIZE * static_cast<float>(floor), 0.8f);
    if (finishCallback) move->OnComplete(std::move(finishCallback));
}

void Board::UpdateSituation() {
    Speaker::Instance()->PlayNextFloor();
    mGrid.UpdateItems();
    UpdateAllBrickWarningState();
    // Saved last, so the save holds the grid as UpdateItems left it.
    SaveProgress();
}

void Board::UpdateAllBrickWarningState() {
    const int currentFloor = mCurrentFloorIndex + 1;
    mGrid.ForEachLiveBrick([currentFloor](NewBrick* brick) { brick->UpdateWarningState(currentFloor); });
}

void Board::SetAllBrickCollider(bool isOn) {
    mGrid.ForEachLiveBrick([isOn](NewBrick* brick) { brick->SetColliderOn(isOn); });
}

void Board::DoWaitFor(float time, Callback callback) { StartCoroutine(WaitFor(time, std::move(callback))); }

// The callback is taken by value so that it lives in the coroutine's own frame through the wait; a
// reference could outlive the caller's object.
engine::Routine Board::WaitFor(float time, Callback callback) {
    co_await engine::WaitForSeconds{time};
    if (callback) callback();
}

void Board::RemoveRowBrick(int rowFrom, int rowNum) {
    // With a count of zero or less no row is broken, but the screen is still refreshed. The
    // checkpoint is asked for here because breaking rows can take the last live brick.
    if (rowNum > 0) mGrid.BreakRows(rowFrom, rowNum);
    if (BoardScreen* screen = Screen()) {
        screen->UpdateState(mCurrentFloorIndex);
        screen->ShowCheckPoint();
    }
}

// ---- Item guides -----------------------------------------------------------------------------------

namespace {
// A count that was not stored reads as 0, so the first call returns true and stores 1. Asking is
// what counts, whether or not the caller then shows anything. The sum is capped at kMaxCount, and
// without a store the answer is false.
bool FirstTimeEver(const char* key) {
    GameSaveData* store = GameSaveData::Instance();
    if (!store) return false;
    const int times = store->Load<int>(key, StoredLimits::FitCount).value_or(0);
    store->Save(key, StoredLimits::SaturatingAdd(times, 1, 0, StoredLimits::kMaxCount));
    return times == 0;
}
}  // namespace

bool Board::showAddBallGuide() { return FirstTimeEver("AddBallShowTimes"); }
bool Board::showDoubleLifeGuide() { return FirstTimeEver("DoubleLifeShowTimes"); }
bool Board::showFakerGuide() { return FirstTimeEver("FakerShowTimes"); }

// ---- Floor generation --------------------------------------------------------------------------------

std::vector<int> Board::GetFloorList() const {
    std::vector<int> floorList;
    MakeFloorList(floorList);
    return floorList;
}

void Board::MakeFloorList(std::vector<int>& floorList) const {
    floorList.assign(BrickGrid::COLUMN_NUM, CODE_EMPTY);
    // Bricks go in before tools, since AddTools works with the columns they leave free.
    AddBricks(floorList, GetRandomBrickNum());
    AddTools(floorList);
}

int Board::GetRandomBrickNum() const {
    const int f = mCurrentFloorIndex;
    // Floors 1 to 6 have a single brick and make no random draw for the count.
    if (f < 6) return 1;
    // The range for indexes above 150, giving 4 or 5 bricks; the chain below replaces it for lower
    // floors.
    int lo = 4;
    int hi = 6;
    if (f <= 30) {
        lo = 1, hi = 3;
    } else if (f <= 50) {
        lo = 2, hi = 3;
    } else if (f <= 80) {
        lo = 2, hi = 4;
    } else if (f <= 100) {
        lo = 3, hi = 4;
    } else if (f <= 120) {
        lo = 3, hi = 5;
    } else if (f <= 150) {
        lo = 4, hi = 5;
    }
    // The bonus brick comes when the newest row holds fewer than half the bricks of the row the game
    // started or resumed with (0 of 0 included).
    const int p = GetCurrentFloorBrickNum();
    const bool halfKept =
        mLastFloorBrickNum > 0 ? static_cast<float>(p) / static_cast<float>(mLastFloorBrickNum) >= 0.5f : p > 0;
    if (!halfKept) ++lo, ++hi;
    // The upper bound is left out: index 40 gives Range(2, 3), so 2 bricks, or 3 with the bonus.
    // If the game resumed on a row of 4 and the newest row holds 1, the share is 0.25 and the
    // bonus applies.
    return Random::Range(lo, hi);
}

void Board::AddBricks(std::vector<int>& floorList, int brickNum) {
    // One column always stays free for the extra ball.
    brickNum = std::min(brickNum, CountCode(floorList, CODE_EMPTY) - 1);
    for (int i = 0; i < brickNum; ++i) {
        floorList[DrawColumn(floorList, [](int code) { return code == CODE_EMPTY; })] = CODE_BRICK;
    }
}

void Board::AddTools(std::vector<int>& floorList) const {
    const int n = mCurrentFloorIndex + 1;
    if (CountCode(floorList, CODE_EMPTY) > 0) {
        floorList[DrawColumn(floorList, [](int code) { return code == CODE_EMPTY; })] = CODE_ADD_BALL;
    }
    // The first divisor that fits decides: floor 12 goes by 3 and floor 20 by 4, so neither
    // reaches the later branches, even when the draw here adds nothing.
    if (n % 3 == 0) {
        if (Random::Range(0, 2) == 0) InsertIntoFloorList(floorList, CODE_DOUBLE_LIFE);
    } else if (n % 4 == 0) {
        // A faker comes one time in three. From floor 8 a separate draw can add a laser to the
        // same row: a column laser one time in eight, a row laser two in eight.
        if (Random::Range(0, 3) == 0) InsertIntoFloorList(floorList, CODE_FAKER);
        if (n >= 8) {
            const int r = Random::Range(0, 8);
            if (r == 7) {
                InsertIntoFloorList(floorList, CODE_COLUMN_LASER);
            } else if (r == 1 || r == 4) {
                InsertIntoFloorList(floorList, CODE_ROW_LASER);
            }
        }
    } else if (n % 5 == 0) {
        // The coin needs no draw. From floor 15 on, a column laser joins it one time in five and a
        // row laser two in five.
        InsertIntoFloorList(floorList, CODE_ADD_COIN);
        if (n >= 15) {
            const int r = Random::Range(0, 5);
            if (r == 4) {
                InsertIntoFloorList(floorList, CODE_COLUMN_LASER);
            } else if (r == 0 || r == 2) {
                InsertIntoFloorList(floorList, CODE_ROW_LASER);
            }
        }
    } else if (n >= 21 && n % 7 == 0 && Random::Range(0, 3) == 1) {
        // Floors 21, 28, 35 and 42 are taken by the branches above, so 49 is the first that can
        // get a cross laser, one time in three.
        InsertIntoFloorList(floorList, CODE_CROSS_LASER);
    }
}

void Board::InsertIntoFloorList(std::vector<int>& floorList, int toolId) {
    const int bricks = static_cast<int>(std::count_if(floorList.begin(), floorList.end(), IsBrickCode));
    if (CountCode(floorList, CODE_EMPTY) > 0) {
        floorList[DrawColumn(floorList, [](int code) { return code == CODE_EMPTY; })] = toolId;
    } else if (bricks >= 2) {
        // Six bricks and the extra ball fill a row, so a tool then replaces a brick and five
        // remain. A full row with fewer than two bricks is left as it is and the tool is dropped,
        // so a tool never takes the last brick.
        floorList[DrawColumn(floorList, IsBrickCode)] = toolId;
    }
}

std::vector<int> Board::GetFloorValueList(const std::vector<int>& floorList) const {
    std::vector<int> values;
    MakeFloorValueList(floorList, values);
    return values;
}

void Board::MakeFloorValueList(const std::vector<int>& floorList, std::vector<int>& values) const {
    const int f = mCurrentFloorIndex;
    const int n = f + 1;
    values.assign(BrickGrid::COLUMN_NUM, n);
    // Floor 20 is the first to pass both tests; before it, bricks are worth the floor number.
    if (f < 16 || n % 5 != 0) return;
    // The brick columns still to draw from, in column order (at most seven: no list to allocate).
    std::array<int, BrickGrid::COLUMN_NUM> brickColumns{};
    int count = 0;
    for (int column = 0; column < BrickGrid::COLUMN_NUM; ++column) {
        if (floorList[column] == CODE_BRICK) brickColumns[count++] = column;
    }
    if (count == 0) return;
    if (f <= 50) {
        // One brick is doubled: on floor 20 it is worth 40 and the others 20.
        values[brickColumns[Random::Range(0, count)]] = 2 * n;
        return;
    }
    if (count < 2) return;
    // Half the bricks, rounded down: on floor 55 five bricks give two worth 110. A lone brick is
    // not doubled.
    const int doubled = count / 2;
    for (int i = 0; i < doubled; ++i) {
        const int pick = Random::Range(0, count);
        values[brickColumns[pick]] = 2 * n;
        // Closes the gap over the picked column so it cannot be drawn twice: picking index 1 of
        // columns 0, 2, 5 leaves 0, 5 and a count of 2.
        std::copy(brickColumns.begin() + pick + 1, brickColumns.begin() + count, brickColumns.begin() + pick);
        --count;
    }
}

void Board::CreateCurrentFloor(std::span<const int> floorList, std::span<const int> brickValueList) {
    static constexpr int type = NewBrick::ENDLESS_TYPE;
    // Makes the object for one cell and returns it only when it is a brick; items and empty cells
    // give null. Lasers, double lives and fakers also go into the grid's list for their kind,
    // while extra balls and coins are placed without one.
    const auto lay = [this](const CellPlacer& place, int code, int value) -> NewBrick* {
        switch (code) {
            case CODE_BRICK:
                return place.PlaceBrick(NewBrick::Create(type, &mPool), value);
            case CODE_ADD_BALL:
                place.Place(NewAddBall::Create(type, &mPool));
                break;
            case CODE_ADD_COIN:
                place.Place(NewAddCoin::Create(type, &mPool));
                break;
            case CODE_DOUBLE_LIFE:
                place.PlaceListed(NewDoubleLife::Create(type, &mPool), mGrid.mDoubleLifeList);
                break;
            case CODE_FAKER:
                place.PlaceListed(NewFaker::Create(type, &mPool), mGrid.mFakerList);
                break;
            case CODE_ROW_LASER:
                place.PlaceListed(NewRowlaser::Create(type, &mPool), mGrid.mRowLaserList);
                break;
            case CODE_COLUMN_LASER:
                place.PlaceListed(NewColumnLaser::Create(type, &mPool), mGrid.mColumnLaserList);
                break;
            case CODE_CROSS_LASER:
                place.PlaceListed(NewCrossLaser::Create(type, &mPool), mGrid.mCrossLaserList);
                break;
            default:
                break;  // empty, or a code this board does not make
        }
        return nullptr;
    };
    // The last number, index plus one, is the value for bricks that the value list does not cover.
    mGrid.AddRow(mBrickParent, mCurrentFloorIndex, floorList, brickValueList, mCurrentFloorIndex + 1, lay);
}

// ---- The endless screen --------------------------------------------------------------------------------

BoardScreen* Board::Screen() {
    // Looked up afresh on each call, so a callback run at the end of a slide gets the screen of
    // that moment. Null when there is no host, which is why callers test the result.
    FieldHost* host = FieldHost::Current();
    return host ? host->EndlessScreen() : nullptr;
}
