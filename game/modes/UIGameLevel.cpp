/*
 * Carries the shared flow of a level game on top of the board and launcher that the derived screen
 * supplies through GetLevelBoard and GetLauncher, either of which may be null. BeforeShow and
 * GameRetry call the derived startNewGame, which is expected to call ResetGame first. During play
 * the score label follows mCurrentScore, moved by a single rolling routine. Pop-ups signing in and
 * out hold and release the launcher, and mFinishedGame keeps it held after a win.
 */
#include "game/modes/UIGameLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/BoardLevel.h"
#include "game/playfield/Player.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"
#include "services/AnalyticsManager.h"

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

// Zero or less leaves the number blank but keeps the heading, which is how ResetGame writes the
// label before a board has reported its rows.
std::string UIGameLevel::RemainRowText(int remainRow) {
    return "Remain Rows\n<size=35>" + (remainRow > 0 ? std::to_string(remainRow) : std::string()) + "</size>";
}

// Replaces the dialog's own back-key reaction: in a game the back key pauses instead of closing.
void UIGameLevel::Update() {
    // The key is ignored while a pop-up floats, so a second pause cannot be stacked on one already
    // open.
    if (UIDialog::backKeyDown && UIDialog::backKeyDown() && floatSonDialog.empty()) PauseGame();
}

void UIGameLevel::BeforeShow() {
    startNewGame();
    if (mDragGuide) mDragGuide->SetActive(true);
}

void UIGameLevel::SignInFloatSonDialog(UIFloatDialog* floatson) {
    if (Player* player = GetLauncher()) player->PauseGame();
    UIDialog::SignInFloatSonDialog(floatson);
}

void UIGameLevel::SignOutFloatSonDialog(UIFloatDialog* floatson) {
    // The base call comes first because the test below looks at the pop-ups that remain: with two
    // open, closing one must leave the launcher paused.
    UIDialog::SignOutFloatSonDialog(floatson);
    Player* player = GetLauncher();
    if (floatSonDialog.empty() && !mFinishedGame && player) player->ContinueGame();
}

FieldBoard* UIGameLevel::GetFieldBoard() const { return GetLevelBoard(); }

void UIGameLevel::ResetGame() {
    mCurrentScore = 0;
    SetText(mRemainRow, RemainRowText(0));
    SetText(mScore, "0");
    UpdateDataState();
    // A roll left over from the last game would go on raising the score that was just set to 0.
    mStarProgressCoroutine.Stop();
    gameOverFloorIndex = -1;
    mFinishedGame = false;
    mCurrentBallsNum = BALLS_PER_LEVEL;
}

void UIGameLevel::PauseGame() {
    if (UIControl* control = UIControl::gUIControl) control->ShowPause(kPauseType);
}

void UIGameLevel::ShowRemainRow(int remainRow) {
    if (!mRemainRow) return;
    mRemainRow->gameObject()->SetActive(remainRow > 0);
    if (remainRow > 0) mRemainRow->text = RemainRowText(remainRow);
}

void UIGameLevel::ShowScoreOf(int currentScore, bool roll) {
    // A screen that has been left (its board is cleared as it goes) has no frames to roll the number in.
    if (roll && gameObject()->activeInHierarchy()) {
        // Two rolls at once would both write mCurrentScore. The new one starts from whatever value
        // the stopped one had reached, so the number does not jump.
        mStarProgressCoroutine.Stop();
        mStarProgressCoroutine = StartCoroutine(StarProgress(currentScore));
    } else {
        mCurrentScore = currentScore;
        ShowScore();
    }
}

// Raises the shown score to toScore in about a second or less. A target at or below the current
// score leaves the loop unentered and the label as it is.
engine::Routine UIGameLevel::StarProgress(int toScore) {
    const float steps = SCORE_ROLL_SECONDS / SCORE_ROLL_STEP;
    // Rounding up keeps the step at 1 or more for any gain, so the loop ends. A second in 0.02 s
    // steps gives 50 steps: a gain of 130 is 2.6 per step, rounded up to 3, so 43 steps add 129
    // and the 44th is cut by std::min to land on 130.
    const int step = static_cast<int>(std::ceil(static_cast<float>(toScore - mCurrentScore) / steps));
    while (mCurrentScore < toScore) {
        mCurrentScore = std::min(mCurrentScore + step, toScore);
        ShowScore();
        co_await engine::WaitForSeconds{SCORE_ROLL_STEP};
    }
}

void UIGameLevel::ShowScore() { SetText(mScore, std::to_string(mCurrentScore)); }

void UIGameLevel::UpdateDataState() { SetText(mCoin, std::to_string(DataUser::Instance()->GetDataUser().coins)); }

void UIGameLevel::CloseDragGuide() {
    if (mDragGuide && mDragGuide->activeSelf()) mDragGuide->SetActive(false);
}

void UIGameLevel::BricksCutValue() {
    SellPowerUp("Halve  Bricks  Level!", kBricksCutValuePrice, "LevelGameBricksCutValue",
                [](BoardLevel& board) { board.BricksCutValue(); });
}

void UIGameLevel::BricksCutRow() {
    SellPowerUp("Break  Bottom  Bricks!", kBricksCutRowPrice, "LevelGameBricksCutRow",
                [](BoardLevel& board) { board.BricksCutRow(); });
}

// The pay-confirm pop-up checks the balance; its confirm uses the power-up, takes the coins and
// reports the power-up (with an empty value, as the level modes do).
void UIGameLevel::SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                              std::function<void(BoardLevel&)> use) {
    UIControl* control = UIControl::gUIControl;
    BoardLevel* board = GetLevelBoard();
    // Nothing is sold once the board is finished, while a lost game waits for its offer, or
    // without a root controller to show the pop-up.
    if ((board && board->CheckFinishGame()) || gameOverFloorIndex != -1 || !control) return;
    // The confirm runs later, when this screen may be gone, so it holds a Ref and not a bare
    // pointer, and asks for the board afresh when it runs.
    engine::Ref<UIGameLevel> self(this);
    control->ShowPayConfirm(desc, price, [self, price, analyticsKey, use] {
        UIGameLevel* game = self.Get();
        if (!game) return;
        if (BoardLevel* gameBoard = game->GetLevelBoard()) use(*gameBoard);
        DataUser::Instance()->ReduceCoins(price);
        game->UpdateDataState();
        AnalyticsManager::Instance()->OnEvent(analyticsKey, "");
    });
}

void UIGameLevel::BallsSpeedUp() {
    if (Player* player = GetLauncher()) player->ClickSpeedUp();
}

void UIGameLevel::FallDownBalls() {
    if (Player* player = GetLauncher()) player->FallDown();
}

// Clears the field without starting anything: GameRetry follows it with a new game, and the
// derived screens use it for leaving.
void UIGameLevel::GameGiveUp() {
    Speaker::Instance()->PlayCleanBrick();
    CloseDragGuide();
    gameOverFloorIndex = -1;
    if (BoardLevel* board = GetLevelBoard()) board->DestroyAllChild();
    if (Player* player = GetLauncher()) player->DestroyAllBalls();
    // Stopped after the board is cleared, so that a roll begun by a report during the clearing
    // ends too.
    mStarProgressCoroutine.Stop();
}

void UIGameLevel::GameRetry() {
    GameGiveUp();
    startNewGame();
}

void UIGameLevel::ShowBrickBreak(engine::Vector3 position, engine::Color color) {
    if (UIControl* control = UIControl::gUIControl) control->ShowBrickBreakChallengeEffect(position, color);
}
