/*
 * Steps the one-shot level and bar points, and tells beforehand which threshold a game's points
 * would cross. The AddScoreIs tests read the bar as it stands, so they must run before
 * UpdateGainScoreProcess adds the same points. At most one of them holds.
 */
#include "game/data/DataOneShot.h"

#include <algorithm>
#include <string>

#include "game/data/GameSaveData.h"
#include "game/data/StoredLimits.h"

namespace {
constexpr int kHalfScore = DataOneShot::mTargetScore / 2;
}

void DataOneShot::Awake() {
    mOneShot = GameSaveData::Load<OneShot>(OneShotName, StoredLimits::FitOneShot).value_or(OneShot{});
}

void DataOneShot::SaveOneShot() { GameSaveData::Save(OneShotName, mOneShot); }

int DataOneShot::GetCurrentLevelIndex() {
    const int stored = mOneShot.mIndexlevel;
    if (stored < 0 || stored >= LEVEL_COUNT) {
        mOneShot.mIndexlevel = std::clamp(stored, 0, LEVEL_COUNT - 1);
        engine::Debug::LogWarning("one-shot level index " + std::to_string(stored) + " read as " +
                                  std::to_string(mOneShot.mIndexlevel));
        SaveOneShot();
    }
    return mOneShot.mIndexlevel;
}

void DataOneShot::UpdateLevelProcess() {
    // The getter corrects a bad index before the step: a stored 120 becomes 99, then 0.
    mOneShot.mIndexlevel = (GetCurrentLevelIndex() + 1) % LEVEL_COUNT;
    SaveOneShot();
}

void DataOneShot::UpdateGainScoreProcess(int points) {
    mOneShot.mGainScore += points;
    // Exactly 1500 stays full until more points come; 1450 + 60 goes to 0, not 10.
    if (mOneShot.mGainScore > mTargetScore) mOneShot.mGainScore = 0;
    SaveOneShot();
}

float DataOneShot::GetScoreProcessRate() const {
    return std::min(1.f, static_cast<float>(mOneShot.mGainScore) / static_cast<float>(mTargetScore));
}

bool DataOneShot::IsBeyondHalf() const {
    return mOneShot.mGainScore >= kHalfScore && mOneShot.mGainScore < mTargetScore;
}

bool DataOneShot::AddScoreIsBeyondHalf(int points) const {
    const int after = mOneShot.mGainScore + points;
    return !IsBeyondHalf() && after >= kHalfScore && after < mTargetScore;
}

bool DataOneShot::AddScoreIsBeyondFull(int points) const {
    // A bar resting at 1500 is not beyond half, so further points do not count as filling it
    // again.
    return IsBeyondHalf() && mOneShot.mGainScore + points >= mTargetScore;
}

bool DataOneShot::AddScoreIsBeyondHalfAndFull(int points) const {
    return mOneShot.mGainScore < kHalfScore && mOneShot.mGainScore + points >= mTargetScore;
}
