/*
 * Plays the one-shot levels in sequence. DataOneShot holds the current index, and startNewGame
 * uses it to pick one line from each of the root controller's type, value and configuration lists.
 * Board reports refresh the rows, target and score until ShowOneShotWin sets mFinishedGame and
 * opens the result after a delay. GameBackHome and NextLevel advance the index through
 * UpdateLevelProcess, while the inherited GameRetry leaves it alone and so replays the same level.
 */
#include "game/modes/UIGameOneShot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataOneShot.h"
#include "game/data/DataStatistics.h"
#include "game/data/LevelText.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIOneShotWin.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"
#include "services/AnalyticsManager.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Accepts any index: with three lines, 0 to 2 give a line, and -1 or 3 give the empty fallback.
// That fallback is static because a reference to it is returned, and a local would be gone by
// then.
const std::string& LineAt(const std::vector<std::string>& lines, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : kNone;
}

}  // namespace

void UIGameOneShot::BeforeShow() {
    // Cleared here and not in startNewGame, so the count of wins runs on through retries and next
    // levels until AfterClose reports it.
    OneShotContinuousLevels = 0;
    UIGameLevel::BeforeShow();
}

void UIGameOneShot::AfterClose() {
    AnalyticsManager::Instance()->OnEvent("OneShotContinuousLevels", std::to_string(OneShotContinuousLevels));
    engine::Debug::Log("OneShotContinuousLevels = " + std::to_string(OneShotContinuousLevels));
}

BoardLevel* UIGameOneShot::GetLevelBoard() const { return mBoard; }

Player* UIGameOneShot::GetLauncher() const { return mPlayer; }

void UIGameOneShot::startNewGame() {
    ResetGame();

    const int index = DataOneShot::Instance()->GetCurrentLevelIndex();
    UIControl* control = UIControl::gUIControl;
    static const std::vector<std::string> kNoLines;
    DataCsvReader* reader = DataCsvReader::Instance();
    const level_text::Floors types =
        reader->SplitStrAndChangeToListInt(LineAt(control ? control->mOneShotLevelTypes : kNoLines, index));
    const level_text::Floors values =
        reader->SplitStrAndChangeToListInt(LineAt(control ? control->mOneShotLevelValues : kNoLines, index));
    std::string problem;
    // ConfigTarget returns a target even when it describes a problem, so the level is played after
    // the warning.
    mTargetBrickNum =
        level_text::ConfigTarget(LineAt(control ? control->mOneShotLevelConfigs : kNoLines, index), &problem);
    if (!problem.empty()) engine::Debug::LogWarning("one-shot level " + std::to_string(index + 1) + ": " + problem);
    if (types.empty()) engine::Debug::LogWarning("one-shot level " + std::to_string(index + 1) + " has no floors");
    SetText(mLevelText, LevelText(index));

    if (mBoard) mBoard->StartNewGame(types, values);
    if (mPlayer) mPlayer->StarNewGame();
    // Comes after the board has started, because it reads the board's count of broken bricks.
    ShowTarget();
    DataStatistics::Instance()->StartBattle();
}

void UIGameOneShot::UpdateState(int currentScore, int remainRow, bool runProgress) {
    if (mFinishedGame) return;
    ShowRemainRow(remainRow);
    ShowTarget();
    ShowScoreOf(currentScore, runProgress);
}

void UIGameOneShot::ShowTarget() {
    SetText(mTargetText, TargetText(mBoard ? mBoard->GetBreakBrickNumPerShoot() : 0, mTargetBrickNum));
    const int rate = GetCompleteBrickRate();
    SetText(mRateText, std::to_string(rate) + "%");
    // The text may pass 100 % but the fill stops at full: 45 bricks against a target of 30 show
    // 150% with a fill of 1.
    if (mRateFill) mRateFill->fillAmount = std::min(1.f, static_cast<float>(rate) / 100.f);
}

void UIGameOneShot::ShowOneShotWin() {
    ++OneShotContinuousLevels;
    // Set before the delay, so that reports arriving during the wait no longer change the display.
    mFinishedGame = true;
    StartCoroutine(ShowWinAfterDelay());
}

engine::Routine UIGameOneShot::ShowWinAfterDelay() {
    co_await engine::WaitForSeconds{RESULT_DELAY};
    UIControl* control = UIControl::gUIControl;
    if (UIOneShotWin* dialog = control ? control->Open(uiOneShotWin) : nullptr) dialog->Show(true);
}

void UIGameOneShot::ShowCheckPoint() {
    // Called after each brick break, so it stays quiet until the board says the level is finished.
    if (!mBoard || !mBoard->CheckFinishGame()) return;
    Speaker::Instance()->PlayNewCheckPoint();
    if (mCheckpointAnim) StartCoroutine(PlayCheckpointBanner());
}

engine::Routine UIGameOneShot::PlayCheckpointBanner() {
    mCheckpointAnim->DORestart();
    // Counted from the start of the banner, so the time it takes to play in is part of the 1.5
    // seconds.
    co_await engine::WaitForSeconds(1.5f);
    mCheckpointAnim->DOPlayBackwards();
}

int UIGameOneShot::GetCompleteBrickRate() const {
    if (mTargetBrickNum <= 0) return 0;  // the level text never gives one; ConfigTarget falls back
    const float broken = static_cast<float>(mBoard ? mBoard->GetBreakBrickNumPerShoot() : 0);
    // The division is done in float and the result cut to a whole percent: 2 of 3 bricks give 66,
    // and 100 appears once the target is reached.
    return static_cast<int>(broken / static_cast<float>(mTargetBrickNum) * 100.f);
}

void UIGameOneShot::GameBackHome(bool /*keepBoard*/) {
    GameGiveUp();
    DataOneShot::Instance()->UpdateLevelProcess();
}

void UIGameOneShot::NextLevel() {
    GameGiveUp();
    // Has to come before startNewGame, which reads the current index: the other way round the same
    // level would start again.
    DataOneShot::Instance()->UpdateLevelProcess();
    startNewGame();
}
