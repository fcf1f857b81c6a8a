/*
 * Runs the daily level: startNewGame turns the level text held by the root controller into floors
 * for the board and launcher, and the board's reports then come back as shown rows and score, a
 * win or a loss. Two fields steer what is accepted. mFinishedGame, set on a win, shuts out later
 * state reports and losses, and gameOverFloorIndex holds the row of a pending one-more-chance
 * offer, or -1 when there is none. ResetGame clears both, so it has to run before a new game can
 * report anything.
 */
#include "game/modes/UIGameChallenge.h"

#include "engine/core/Log.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataStatistics.h"
#include "game/modes/BoardChallenge.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIDailyChallengeLose.h"
#include "game/modes/UIDailyChallengeWin.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"

BoardLevel* UIGameChallenge::GetLevelBoard() const { return mBoard; }

Player* UIGameChallenge::GetLauncher() const { return mPlayer; }

void UIGameChallenge::startNewGame() {
    ResetGame();

    UIControl* control = UIControl::gUIControl;
    DataCsvReader* reader = DataCsvReader::Instance();
    const level_text::Floors types =
        reader->SplitStrAndChangeToListInt(control ? control->mChallengeLevel.brick_type : "");
    const level_text::Floors values =
        reader->SplitStrAndChangeToListInt(control ? control->mChallengeLevel.brick_value : "");
    // A level without floors is logged but not refused: the board and launcher are still started
    // with the empty lists.
    if (types.empty()) {
        engine::Debug::LogWarning("daily level " + std::to_string(control ? control->mChallengeLevel.level_id : 0) +
                                  " has no floors");
    }
    if (mBoard) mBoard->StartNewGame(types, values);
    if (mPlayer) mPlayer->StarNewGame();
    DataStatistics::Instance()->StartBattle();
}

void UIGameChallenge::UpdateState(int currentScore, int remainRow, bool runProgress) {
    if (mFinishedGame) return;
    ShowRemainRow(remainRow);
    ShowScoreOf(currentScore, runProgress);
}

bool UIGameChallenge::CheckGameWin() { return mBoard && mBoard->CheckFinishGame(); }

void UIGameChallenge::ShowGameWin() {
    // Set before the delay, so that a brick at the dead line or a late state report during the
    // wait is ignored, and a closing pop-up does not set the launcher going again.
    mFinishedGame = true;
    if (const UIControl* control = UIControl::gUIControl) {
        // The day is recorded at once rather than with the pop-up, so the record does not depend
        // on the delayed routine running to its end.
        DataCalendarChallenge::Instance()->CompleteDate(control->mDailyChallengeCalendarPageIndex,
                                                        control->mDailyChallengeDate);
    }
    StartCoroutine(WinAfterDelay());
}

engine::Routine UIGameChallenge::WinAfterDelay() {
    co_await engine::WaitForSeconds{WIN_DELAY};
    GameWin();
}

void UIGameChallenge::GameWin() {
    UIControl* control = UIControl::gUIControl;
    if (UIDailyChallengeWin* dialog = control ? control->Open(uiDailyChallengeWin) : nullptr) {
        dialog->SetData(mCurrentScore);
        dialog->Show(true);
    }
}

void UIGameChallenge::OneMoreChanceRanOut() {
    UIControl* control = UIControl::gUIControl;
    if (UIDailyChallengeLose* dialog = control ? control->Open(uiDailyChallengeLose) : nullptr) dialog->Show(true);
}

void UIGameChallenge::RefreshCoins() {
    UpdateDataState();
    if (const UIControl* control = UIControl::gUIControl; control && control->uiDailyChallenge) {
        control->uiDailyChallenge->UpdateCoinsNum();
    }
}

void UIGameChallenge::GameOver(int overFloorIndex) {
    // A second brick reaching the line while the offer is open changes nothing.
    if (gameOverFloorIndex != -1 || mFinishedGame) return;
    Speaker::Instance()->PlayGameLose();
    // Keeps the row for GameContinue to hand to the board. While it is not -1, SellPowerUp also
    // refuses to sell.
    gameOverFloorIndex = overFloorIndex;
    if (UIControl* control = UIControl::gUIControl) control->ShowOneMoreChance();
}

void UIGameChallenge::GameContinue() {
    Speaker::Instance()->PlayCleanBrick();
    if (gameOverFloorIndex == -1) return;
    // The row is copied and the field cleared before the board goes on, so that a brick reaching
    // the line afterwards can raise a new offer. With no offer pending the method has already
    // returned, having played just the sound.
    const int row = gameOverFloorIndex;
    gameOverFloorIndex = -1;
    if (mBoard) mBoard->ContinueGame(row);
}

// The argument is ignored: leaving clears the board and the balls either way.
void UIGameChallenge::GameBackHome(bool /*keepBoard*/) { GameGiveUp(); }
