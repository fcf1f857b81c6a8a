#include "game/modes/UIGameOneShot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataOneShot.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/data/LevelText.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIPause.h"
#include "services/AnalyticsManager.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

const std::string& LineAt(const std::vector<std::string>& lines, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : kNone;
}

}  // namespace

std::string UIGameOneShot::RemainRowText(int remainRow) {
    return "Remain Rows\n<size=35>" + (remainRow > 0 ? std::to_string(remainRow) : std::string()) + "</size>";
}

// Replaces the dialog's own back-key reaction: in a game the back key pauses instead of closing.
void UIGameOneShot::Update() {
    if (UIDialog::backKeyDown && UIDialog::backKeyDown() && floatSonDialog.empty()) PauseGame();
}

void UIGameOneShot::BeforeShow() {
    OneShotContinuousLevels = 0;
    startNewGame();
    if (mDragGuide) mDragGuide->SetActive(true);
}

void UIGameOneShot::AfterClose() {
    AnalyticsManager::Instance()->OnEvent("OneShotContinuousLevels", std::to_string(OneShotContinuousLevels));
    engine::Debug::Log("OneShotContinuousLevels = " + std::to_string(OneShotContinuousLevels));
}

void UIGameOneShot::SignInFloatSonDialog(UIFloatDialog* floatson) {
    if (mPlayer) mPlayer->PauseGame();
    UIDialog::SignInFloatSonDialog(floatson);
}

void UIGameOneShot::SignOutFloatSonDialog(UIFloatDialog* floatson) {
    UIDialog::SignOutFloatSonDialog(floatson);
    if (floatSonDialog.empty() && !mFinishedGame && mPlayer) mPlayer->ContinueGame();
}

FieldBoard* UIGameOneShot::GetFieldBoard() const { return mBoard; }

Player* UIGameOneShot::GetLauncher() const { return mPlayer; }

void UIGameOneShot::startNewGame() {
    mCurrentScore = 0;
    SetText(mRemainRow, RemainRowText(0));
    SetText(mScore, "0");
    UpdateDataState();
    mStarProgressCoroutine.Stop();
    gameOverFloorIndex = -1;
    mFinishedGame = false;
    mCurrentBallsNum = BALLS_PER_LEVEL;

    const int index = DataOneShot::Instance()->GetCurrentLevelIndex();
    UIControl* control = UIControl::gUIControl;
    static const std::vector<std::string> kNoLines;
    DataCsvReader* reader = DataCsvReader::Instance();
    const level_text::Floors types =
        reader->SplitStrAndChangeToListInt(LineAt(control ? control->mOneShotLevelTypes : kNoLines, index));
    const level_text::Floors values =
        reader->SplitStrAndChangeToListInt(LineAt(control ? control->mOneShotLevelValues : kNoLines, index));
    std::string problem;
    mTargetBrickNum =
        level_text::ConfigTarget(LineAt(control ? control->mOneShotLevelConfigs : kNoLines, index), &problem);
    if (!problem.empty()) engine::Debug::LogWarning("one-shot level " + std::to_string(index + 1) + ": " + problem);
    if (types.empty()) engine::Debug::LogWarning("one-shot level " + std::to_string(index + 1) + " has no floors");
    SetText(mLevelText, LevelText(index));

    if (mBoard) mBoard->StartNewGame(types, values);
    if (mPlayer) mPlayer->StarNewGame();
    ShowTarget();
    DataStatistics::Instance()->StartBattle();
}

void UIGameOneShot::PauseGame() {
    if (UIControl* control = UIControl::gUIControl) control->ShowPause(kPauseType);
}

void UIGameOneShot::UpdateState(int currentScore, int remainRow, bool runProgress) {
    if (mFinishedGame) return;
    if (mRemainRow) {
        mRemainRow->gameObject()->SetActive(remainRow > 0);
        if (remainRow > 0) mRemainRow->text = RemainRowText(remainRow);
    }
    ShowTarget();
    if (runProgress) {
        mStarProgressCoroutine.Stop();
        mStarProgressCoroutine = StartCoroutine(StarProgress(currentScore));
    } else {
        mCurrentScore = currentScore;
        ShowScore();
    }
}

engine::Routine UIGameOneShot::StarProgress(int toScore) {
    const float steps = SCORE_ROLL_SECONDS / SCORE_ROLL_STEP;
    const int step = static_cast<int>(std::ceil(static_cast<float>(toScore - mCurrentScore) / steps));
    while (mCurrentScore < toScore) {
        mCurrentScore = std::min(mCurrentScore + step, toScore);
        ShowScore();
        co_await engine::WaitForSeconds{SCORE_ROLL_STEP};
    }
}

void UIGameOneShot::ShowScore() { SetText(mScore, std::to_string(mCurrentScore)); }

void UIGameOneShot::ShowTarget() {
    SetText(mTargetText, TargetText(mBoard ? mBoard->GetBreakBrickNumPerShoot() : 0, mTargetBrickNum));
    const int rate = GetCompleteBrickRate();
    SetText(mRateText, std::to_string(rate) + "%");
    if (mRateFill) mRateFill->fillAmount = std::min(1.f, static_cast<float>(rate) / 100.f);
}

void UIGameOneShot::ShowOneShotWin() {
    ++OneShotContinuousLevels;
    mFinishedGame = true;
    StartCoroutine(ShowWinAfterDelay());
}

engine::Routine UIGameOneShot::ShowWinAfterDelay() {
    co_await engine::WaitForSeconds{RESULT_DELAY};
    if (UIControl* control = UIControl::gUIControl) control->ShowOneShotWin();
}

void UIGameOneShot::ShowCheckPoint() {
    if (!mBoard || !mBoard->CheckFinishGame()) return;
    Speaker::Instance()->PlayNewCheckPoint();
    if (mCheckpointAnim) StartCoroutine(PlayCheckpointBanner());
}

engine::Routine UIGameOneShot::PlayCheckpointBanner() {
    mCheckpointAnim->DORestart();
    co_await engine::WaitForSeconds(1.5f);
    mCheckpointAnim->DOPlayBackwards();
}

int UIGameOneShot::GetCompleteBrickRate() const {
    if (mTargetBrickNum <= 0) return 0;  // the level text never gives one; ConfigTarget falls back
    const float broken = static_cast<float>(mBoard ? mBoard->GetBreakBrickNumPerShoot() : 0);
    return static_cast<int>(broken / static_cast<float>(mTargetBrickNum) * 100.f);
}

void UIGameOneShot::UpdateDataState() { SetText(mCoin, std::to_string(DataUser::Instance()->GetDataUser().coins)); }

void UIGameOneShot::CloseDragGuide() {
    if (mDragGuide && mDragGuide->activeSelf()) mDragGuide->SetActive(false);
}

void UIGameOneShot::BricksCutValue() {
    SellPowerUp("Halve  Bricks  Level!", kBricksCutValuePrice, "LevelGameBricksCutValue",
                [](BoardOneShot& board) { board.BricksCutValue(); });
}

void UIGameOneShot::BricksCutRow() {
    SellPowerUp("Break  Bottom  Bricks!", kBricksCutRowPrice, "LevelGameBricksCutRow",
                [](BoardOneShot& board) { board.BricksCutRow(); });
}

// The pay-confirm pop-up checks the balance; its confirm uses the power-up, takes the coins and
// reports the power-up (with an empty value, as the level modes do).
void UIGameOneShot::SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                                std::function<void(BoardOneShot&)> use) {
    UIControl* control = UIControl::gUIControl;
    if ((mBoard && mBoard->CheckFinishGame()) || gameOverFloorIndex != -1 || !control) return;
    engine::Ref<UIGameOneShot> self(this);
    control->ShowPayConfirm(desc, price, [self, price, analyticsKey, use] {
        UIGameOneShot* game = self.Get();
        if (!game) return;
        if (game->mBoard) use(*game->mBoard);
        DataUser::Instance()->ReduceCoins(price);
        game->UpdateDataState();
        AnalyticsManager::Instance()->OnEvent(analyticsKey, "");
    });
}

void UIGameOneShot::BallsSpeedUp() {
    if (mPlayer) mPlayer->ClickSpeedUp();
}

void UIGameOneShot::FallDownBalls() {
    if (mPlayer) mPlayer->FallDown();
}

void UIGameOneShot::GameGiveUp() {
    Speaker::Instance()->PlayCleanBrick();
    CloseDragGuide();
    gameOverFloorIndex = -1;
    if (mBoard) mBoard->DestroyAllChild();
    if (mPlayer) mPlayer->DestroyAllBalls();
    mStarProgressCoroutine.Stop();
}

void UIGameOneShot::GameRetry() {
    GameGiveUp();
    startNewGame();
}

void UIGameOneShot::GameBackHome() {
    GameGiveUp();
    DataOneShot::Instance()->UpdateLevelProcess();
}

void UIGameOneShot::NextLevel() {
    GameGiveUp();
    DataOneShot::Instance()->UpdateLevelProcess();
    startNewGame();
}

void UIGameOneShot::ShowBrickBreak(engine::Vector3 position, engine::Color color) {
    if (UIControl* control = UIControl::gUIControl) control->ShowBrickBreakChallengeEffect(position, color);
}
