/*
 * Runs the endless game's screen: it starts or resumes a game, shows score, best and coins, sells
 * the power-ups and handles a loss. AfterShow calls startNewGame, which picks a saved board or a
 * fresh start and hands it to mBoard and mPlayer. gameOverFloorIndex ties the methods together: -1
 * while no loss is pending, otherwise the lost floor, set by GameOver and cleared by GameContinue,
 * GameGiveUp or a new start. Saved progress and coins live in DataUser, so the order of saving,
 * clearing and starting matters.
 */
#include "game/modes/UIGame.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/modes/UITipOneShot.h"
#include "game/playfield/Board.h"
#include "game/playfield/Player.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UIPause.h"
#include "services/AnalyticsManager.h"

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

// Replaces the dialog's own back-key reaction: in a game the back key pauses instead of closing.
void UIGame::Update() {
    // The key counts while no floating pop-up is open; with one up, the press must not put the
    // pause pop-up over it.
    if (UIDialog::backKeyDown && UIDialog::backKeyDown() && floatSonDialog.empty()) PauseGame();
}

void UIGame::BeforeShow() {
    // The reset blanks the coin label too, so the coins have to be written after it.
    ResetDataState();
    UpdateDataState();
    if (mDragGuide) mDragGuide->SetActive(true);
}

void UIGame::AfterShow() {
    // The game starts before the count is read, because startNewGame is what reports the battle to
    // DataStatistics.
    startNewGame();
    // The first game started in any mode brings the how-to-play guide.
    if (DataStatistics::Instance()->playTimes() == 1) {
        if (UIControl* control = UIControl::gUIControl) control->ShowGuide();
    }
}

void UIGame::SignInFloatSonDialog(UIFloatDialog* floatson) {
    if (mPlayer) mPlayer->PauseGame();
    UIDialog::SignInFloatSonDialog(floatson);
}

void UIGame::SignOutFloatSonDialog(UIFloatDialog* floatson) {
    UIDialog::SignOutFloatSonDialog(floatson);
    // Play goes on when the last pop-up has signed out. If one pop-up has opened over another,
    // closing the upper one leaves the balls paused.
    if (floatSonDialog.empty() && mPlayer) mPlayer->ContinueGame();
}

void UIGame::startNewGame() {
    // Read before the first floor offers its score. A resumed game counts from its resume: it is lost
    // at a later floor than the one it was saved at, so it passes again any best its first part set.
    mBestBeforeGame = DataUser::Instance()->GetDataUser().bestScore;
    mCurrentScore = 0;
    // Floor 0 shows as score 1, until the board reports a later floor.
    UpdateState(0);
    UpdateDataState();
    gameOverFloorIndex = -1;

    DataUser* user = DataUser::Instance();
    const DataUser::Floors boardList = user->GetDataUser().boardList;
    const DataUser::Floors values = user->GetBoardValueList();
    engine::Debug::Log("Last time boardList.Count = " + std::to_string(boardList.size()));
    // An empty saved board means a fresh game from the chosen checkpoint; otherwise the saved
    // floors and ball count are taken up again.
    if (boardList.empty()) {
        int checkPoint = user->GetCheckPoint();
        // No checkpoint (0) counts as 1, since the number is also the count of balls: checkpoint 1
        // starts with one ball, checkpoint 50 with 50.
        if (checkPoint == 0) checkPoint = 1;
        user->SetBallNum(checkPoint);
        mCurrentBallsNum = checkPoint;
        if (mBoard) mBoard->StartCheckPointNewGame(checkPoint);
        if (mPlayer) mPlayer->StarNewGame();
        // The checkpoint serves for one start. Set back to 1 here, it does not carry over into the
        // next fresh game.
        user->SetCheckPoint(1);
    } else {
        mCurrentBallsNum = user->GetDataUser().ballNum;
        if (mBoard) mBoard->StartNewGame(boardList, values);
        if (mPlayer) mPlayer->StarNewGame();
    }
    DataStatistics::Instance()->StartBattle();
}

void UIGame::PauseGame() {
    if (UIControl* control = UIControl::gUIControl) control->ShowPause(UIPause::kEndlessType);
}

// Floors count from 0 and scores from 1, so floor index 9 is score 10. The score is offered as the
// best before the best is read back, which lets the label show a new record at once.
void UIGame::UpdateState(int currentFloor) {
    mCurrentScore = currentFloor + 1;
    DataUser* user = DataUser::Instance();
    user->SetBestScore(mCurrentScore);
    SetText(mScore, std::to_string(mCurrentScore));
    SetText(mBestScore, BestScoreText(user->GetDataUser().bestScore));
}

void UIGame::UpdateDataState() { SetText(mCoin, std::to_string(DataUser::Instance()->GetDataUser().coins)); }

void UIGame::ResetDataState() {
    SetText(mScore, "");
    SetText(mBestScore, "Best :  ");
    SetText(mCoin, "");
}

void UIGame::CloseDragGuide() {
    if (mDragGuide && mDragGuide->activeSelf()) mDragGuide->SetActive(false);
}

// Plays the banner in, holds until 1.5 seconds after its start, then runs it backwards. The
// animation is used without a check, so callers test it for null first.
engine::Routine UIGame::PlayBanner(engine::TweenAnimation* anim) {
    anim->DORestart();
    co_await engine::WaitForSeconds(1.5f);
    anim->DOPlayBackwards();
}

void UIGame::ShowCheckPoint() {
    // The board decides whether a checkpoint is due; when it says no, neither sound nor banner
    // plays.
    if (!mBoard || !mBoard->ShowCheckPoint()) return;
    Speaker::Instance()->PlayNewCheckPoint();
    if (mCheckpointAnim) StartCoroutine(PlayBanner(mCheckpointAnim));
}

void UIGame::ShowResumeChallenge() {
    if (mResumeChallengeAnim) StartCoroutine(PlayBanner(mResumeChallengeAnim));
}

void UIGame::ShowStartCheckpoint(int checkpoint) {
    SetText(mStartCheckpointText, UIHome::CheckpointText(checkpoint));
    if (mStartCheckpointAnim) StartCoroutine(PlayBanner(mStartCheckpointAnim));
}

void UIGame::BricksCutValue() {
    SellPowerUp("Halve  Bricks  Level!", kBricksCutValuePrice, "EndlessGameBricksCutValue",
                [](Board& board) { board.BricksCutValue(); });
}

void UIGame::BricksCutRow() {
    SellPowerUp("Break  Bottom  Bricks!", kBricksCutRowPrice, "EndlessGameBricksCutRow",
                [](Board& board) { board.BricksCutRow(); });
}

// The pay-confirm pop-up checks the balance; its confirm uses the power-up and takes the coins.
void UIGame::SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                         std::function<void(Board&)> use) {
    UIControl* control = UIControl::gUIControl;
    // Nothing is sold while a loss is pending, as the power-ups work on a board still in play.
    if (gameOverFloorIndex != -1 || !control) return;
    // The confirm may come after the screen is gone; the Ref then gives null, and no power-up is
    // used and no coins are taken.
    engine::Ref<UIGame> self(this);
    control->ShowPayConfirm(desc, price, [self, price, analyticsKey, use] {
        UIGame* game = self.Get();
        if (!game) return;
        if (game->mBoard) use(*game->mBoard);
        DataUser::Instance()->ReduceCoins(price);
        // Refreshed after the coins are taken, so that the label shows the new balance.
        game->UpdateDataState();
        AnalyticsManager::Instance()->OnEvent(analyticsKey, "True");
    });
}

void UIGame::FallDownBalls() {
    if (mPlayer) mPlayer->FallDown();
}

void UIGame::BallsSpeedUp() {
    if (mPlayer) mPlayer->ClickSpeedUp();
}

void UIGame::GameOver(int overFloorIndex) {
    Speaker::Instance()->PlayGameLose();
    // The floor is noted before the offer opens, because GameContinue needs it to carry on and
    // SellPowerUp refuses sales by it.
    gameOverFloorIndex = overFloorIndex;
    if (UIControl* control = UIControl::gUIControl) control->ShowOneMoreChance();
    DataUser::Instance()->ClearData();
    AnalyticsManager::Instance()->OnEvent("GameOver", std::to_string(overFloorIndex));
    engine::Debug::Log("GameOver!");
}

void UIGame::GameContinue() {
    Speaker::Instance()->PlayCleanBrick();
    UpdateDataState();
    // With no loss pending the board is left alone. The index is cleared after the board has used
    // it, so a second call does not continue the same loss twice.
    if (gameOverFloorIndex != -1) {
        if (mBoard) mBoard->ContinueGame(gameOverFloorIndex);
        gameOverFloorIndex = -1;
    }
}

// Empties the field and the labels but leaves the saved data as it is; callers that want the
// progress dropped clear it themselves.
void UIGame::GameGiveUp() {
    Speaker::Instance()->PlayCleanBrick();
    CloseDragGuide();
    gameOverFloorIndex = -1;
    if (mBoard) mBoard->DestroyAllChild();
    if (mPlayer) mPlayer->DestroyAllBalls();
    ResetDataState();
}

void UIGame::GameRetry() {
    // The saved data is cleared first, because startNewGame resumes whenever it finds a saved
    // board.
    DataUser::Instance()->ClearData();
    GameGiveUp();
    startNewGame();
}

void UIGame::GameBackHome(bool saveProgress) {
    if (saveProgress) {
        // Saving has to come before GameGiveUp, which destroys the board's children.
        if (mBoard) mBoard->SaveProgress();
    } else {
        DataUser::Instance()->ClearData();
    }
    GameGiveUp();
}

void UIGame::OneMoreChanceRanOut() {
    if (UIControl* control = UIControl::gUIControl) control->ShowContinue();
}

std::optional<FinalScore> UIGame::LostGameScore() const {
    // Both bests are needed because UpdateState offers the stored one a new score during play.
    // With a best of 20 before the game, floor index 20 already scores 21, and the stored value
    // alone no longer tells that a record was broken.
    return MakeFinalScore(mCurrentScore, mBestBeforeGame, DataUser::Instance()->GetDataUser().bestScore);
}

void UIGame::OfferAfterLoss() {
    if (GetCurrentFloor() <= kOneShotOfferFloor) ShowTipOneShot();
}

void UIGame::ShowTipOneShot() {
    UIControl* control = UIControl::gUIControl;
    // A missing control and a dialog that fails to open both end here as null, and no tip is
    // shown.
    if (UITipOneShot* dialog = control ? control->Open(uiTipOneShot) : nullptr) dialog->Show(true);
}

FieldBoard* UIGame::GetFieldBoard() const { return mBoard; }

void UIGame::ShowBrickBreak(engine::Vector3 position, engine::Color color) {
    if (UIControl* control = UIControl::gUIControl) control->ShowBrickBreakEffect(position, color);
}

int UIGame::GetCurrentFloor() const { return mBoard ? mBoard->mCurrentFloorIndex : 0; }
