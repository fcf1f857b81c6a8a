/*
 * Runs a daily level floor by floor and ends it with the win screen. NextFloor adds a row and
 * starts the move down, while row removal can clear the last bricks between volleys. Both rely on
 * the base class's CheckFinishGame, and a true result starts the finishing routine.
 */
#include "game/modes/BoardChallenge.h"

#include "game/modes/UIGameChallenge.h"
#include "game/ui/UIControl.h"

UIGameChallenge* BoardChallenge::Game() {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameChallenge : nullptr;
}

LevelScreen* BoardChallenge::Screen() const { return Game(); }

void BoardChallenge::NextFloor() {
    if (mFinishedGame) {
        StartFinishing();
        return;
    }
    // The index may run past the last floor; then no row is added, but the board still moves down
    // one cell.
    ++mCurrentFloorIndex;
    if (mCurrentFloorIndex < LevelFloors()) DoCreateCurrentFloor();
    mMoveFloorCoroutine.Stop();
    mMoveFloorCoroutine = StartCoroutine(MoveToCurrentFloor(1, nullptr));
    if (UIGameChallenge* game = Game()) game->UpdateState(mCurrentScore, GetRemainRow(), true);
    if (mCurrentFloorIndex >= LevelFloors() - 1 && CheckFinishGame()) StartFinishing();
}

void BoardChallenge::DoCreateCurrentFloor() {
    const auto index = static_cast<std::size_t>(mCurrentFloorIndex);
    if (mCurrentFloorIndex < 0 || index >= mBoardAllBrickList.size()) return;
    // A value floor the text leaves out makes no bricks.
    const std::vector<int> values = index < mBoardAllValueList.size() ? mBoardAllValueList[index] : std::vector<int>{};
    CreateCurrentFloor(mBoardAllBrickList[index], values);
}

void BoardChallenge::RemoveRowBrick(int rowFrom, int rowNum) {
    BoardLevel::RemoveRowBrick(rowFrom, rowNum);
    // The base call has already run this check, but ignored its result; mFinishedGame makes the
    // second call answer the same.
    if (CheckFinishGame()) StartFinishing();
}

void BoardChallenge::ContinueGame(int overFloorIndex) {
    RemoveRowBrick(overFloorIndex, kContinueRows);
    UpdateSituation();
}

void BoardChallenge::StartFinishing() {
    // Several paths can get here for one win, so a routine still waiting is replaced.
    mFinishedGameCoroutine.Stop();
    mFinishedGameCoroutine = StartCoroutine(FinishGame());
}

engine::Routine BoardChallenge::FinishGame() {
    while (Game() && Game()->GetPauseState()) co_await engine::NextFrame{};
    // Fetched again because the wait may have lasted many frames; the screen's own flag stops a
    // second win.
    UIGameChallenge* game = Game();
    if (!game || game->mFinishedGame) co_return;
    game->UpdateState(mCurrentScore, GetRemainRow(), true);
    game->ShowGameWin();
}
