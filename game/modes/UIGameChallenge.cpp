#include "game/modes/UIGameChallenge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/modes/BoardChallenge.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIGameOneShot.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"
#include "services/AnalyticsManager.h"

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

// Replaces the dialog's own back-key reaction: in a game the back key pauses instead of closing.
void UIGameChallenge::Update() {
    if (UIDialog::backKeyDown && UIDialog::backKeyDown() && floatSonDialog.empty()) PauseGame();
}

void UIGameChallenge::BeforeShow() {
    startNewGame();
    if (mDragGuide) mDragGuide->SetActive(true);
}

void UIGameChallenge::SignInFloatSonDialog(UIFloatDialog* floatson) {
    if (mPlayer) mPlayer->PauseGame();
    UIDialog::SignInFloatSonDialog(floatson);
}

void UIGameChallenge::SignOutFloatSonDialog(UIFloatDialog* floatson) {
    UIDialog::SignOutFloatSonDialog(floatson);
    if (floatSonDialog.empty() && !mFinishedGame && mPlayer) mPlayer->ContinueGame();
}

FieldBoard* UIGameChallenge::GetFieldBoard() const { return mBoard; }

Player* UIGameChallenge::GetLauncher() const { return mPlayer; }

void UIGameChallenge::startNewGame() {
    mCurrentScore = 0;
    SetText(mRemainRow, UIGameOneShot::RemainRowText(0));
    SetText(mScore, "0");
    UpdateDataState();
    mStarProgressCoroutine.Stop();
    gameOverFloorIndex = -1;
    mFinishedGame = false;
    mCurrentBallsNum = BALLS_PER_LEVEL;

    UIControl* control = UIControl::gUIControl;
    DataCsvReader* reader = DataCsvReader::Instance();
    const level_text::Floors types =
        reader->SplitStrAndChangeToListInt(control ? control->mChallengeLevel.brick_type : "");
    const level_text::Floors values =
        reader->SplitStrAndChangeToListInt(control ? control->mChallengeLevel.brick_value : "");
    if (types.empty()) {
        engine::Debug::LogWarning("daily level " + std::to_string(control ? control->mChallengeLevel.level_id : 0) +
                                  " has no floors");
    }
    if (mBoard) mBoard->StartNewGame(types, values);
    if (mPlayer) mPlayer->StarNewGame();
    DataStatistics::Instance()->StartBattle();
}

void UIGameChallenge::PauseGame() {
    if (UIControl* control = UIControl::gUIControl) control->ShowPause(kPauseType);
}

void UIGameChallenge::UpdateState(int currentScore, int remainRow, bool runProgress) {
    if (mFinishedGame) return;
    if (mRemainRow) {
        mRemainRow->gameObject()->SetActive(remainRow > 0);
        if (remainRow > 0) mRemainRow->text = UIGameOneShot::RemainRowText(remainRow);
    }
    // A hidden screen (a game given up after leaving it) shows the score without its roll.
    if (runProgress && gameObject()->activeInHierarchy()) {
        mStarProgressCoroutine.Stop();
        mStarProgressCoroutine = StartCoroutine(StarProgress(currentScore));
    } else {
        mCurrentScore = currentScore;
        ShowScore();
    }
}

engine::Routine UIGameChallenge::StarProgress(int toScore) {
    const float steps = UIGameOneShot::SCORE_ROLL_SECONDS / UIGameOneShot::SCORE_ROLL_STEP;
    const int step = static_cast<int>(std::ceil(static_cast<float>(toScore - mCurrentScore) / steps));
    while (mCurrentScore < toScore) {
        mCurrentScore = std::min(mCurrentScore + step, toScore);
        ShowScore();
        co_await engine::WaitForSeconds{UIGameOneShot::SCORE_ROLL_STEP};
    }
}

void UIGameChallenge::ShowScore() { SetText(mScore, std::to_string(mCurrentScore)); }

bool UIGameChallenge::CheckGameWin() { return mBoard && mBoard->CheckFinishGame(); }

void UIGameChallenge::ShowGameWin() {
    mFinishedGame = true;
    if (const UIControl* control = UIControl::gUIControl) {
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
    if (UIControl* control = UIControl::gUIControl) control->ShowChallengeWin(mCurrentScore);
}

void UIGameChallenge::GameOver(int overFloorIndex) {
    // A second brick reaching the line while the offer is open changes nothing.
    if (gameOverFloorIndex != -1 || mFinishedGame) return;
    Speaker::Instance()->PlayGameLose();
    gameOverFloorIndex = overFloorIndex;
    if (UIControl* control = UIControl::gUIControl) control->ShowOneMoreChance();
}

void UIGameChallenge::GameContinue() {
    Speaker::Instance()->PlayCleanBrick();
    if (gameOverFloorIndex == -1) return;
    const int row = gameOverFloorIndex;
    gameOverFloorIndex = -1;
    if (mBoard) mBoard->ContinueGame(row);
}

void UIGameChallenge::UpdateDataState() { SetText(mCoin, std::to_string(DataUser::Instance()->GetDataUser().coins)); }

void UIGameChallenge::CloseDragGuide() {
    if (mDragGuide && mDragGuide->activeSelf()) mDragGuide->SetActive(false);
}

void UIGameChallenge::BricksCutValue() {
    SellPowerUp("Halve  Bricks  Level!", kBricksCutValuePrice, "LevelGameBricksCutValue",
                [](BoardChallenge& board) { board.BricksCutValue(); });
}

void UIGameChallenge::BricksCutRow() {
    SellPowerUp("Break  Bottom  Bricks!", kBricksCutRowPrice, "LevelGameBricksCutRow",
                [](BoardChallenge& board) { board.BricksCutRow(); });
}

// The pay-confirm pop-up checks the balance; its confirm uses the power-up, takes the coins and
// reports the power-up (with an empty value, as the level modes do).
void UIGameChallenge::SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                                  std::function<void(BoardChallenge&)> use) {
    UIControl* control = UIControl::gUIControl;
    if (CheckGameWin() || gameOverFloorIndex != -1 || !control) return;
    engine::Ref<UIGameChallenge> self(this);
    control->ShowPayConfirm(desc, price, [self, price, analyticsKey, use] {
        UIGameChallenge* game = self.Get();
        if (!game) return;
        if (game->mBoard) use(*game->mBoard);
        DataUser::Instance()->ReduceCoins(price);
        game->UpdateDataState();
        AnalyticsManager::Instance()->OnEvent(analyticsKey, "");
    });
}

void UIGameChallenge::BallsSpeedUp() {
    if (mPlayer) mPlayer->ClickSpeedUp();
}

void UIGameChallenge::FallDownBalls() {
    if (mPlayer) mPlayer->FallDown();
}

void UIGameChallenge::GameGiveUp() {
    Speaker::Instance()->PlayCleanBrick();
    CloseDragGuide();
    gameOverFloorIndex = -1;
    if (mBoard) mBoard->DestroyAllChild();
    if (mPlayer) mPlayer->DestroyAllBalls();
    mStarProgressCoroutine.Stop();
}

void UIGameChallenge::GameRetry() {
    GameGiveUp();
    startNewGame();
}

void UIGameChallenge::GameBackHome() { GameGiveUp(); }

void UIGameChallenge::ShowBrickBreak(engine::Vector3 position, engine::Color color) {
    if (UIControl* control = UIControl::gUIControl) control->ShowBrickBreakChallengeEffect(position, color);
}
