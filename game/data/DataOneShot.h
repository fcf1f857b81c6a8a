// The one-shot progress ("OneShotname"): the level being played (index 0 to 99, wrapping after the
// last) and the points of the progress bar (0 to 1500; past half it pays once, full it pays once and
// starts again). Every change is written through to the store at once.
#pragma once

#include "common/Singleton.h"
#include "game/data/OneShot.h"

class DataOneShot : public Singleton<DataOneShot> {
public:
    static constexpr const char* OneShotName = "OneShotname";
    static constexpr int mTargetScore = 1500;  // StoredLimits::kOneShotBarPoints
    static constexpr int LEVEL_COUNT = 100;

    OneShot mOneShot;

    // Loads the record, its bar points fitted to the bar; a fresh one (all 0) is not stored until its
    // first change. The level index is corrected where it is read (GetCurrentLevelIndex).
    void Awake() override;
    void SaveOneShot();
    // The current level index, corrected into 0..99 (and saved) when the stored one is outside.
    int GetCurrentLevelIndex();
    // The next level becomes current; after the last comes the first.
    void UpdateLevelProcess();
    // Adds a game's completion rate to the bar; a bar pushed above full starts again at 0.
    void UpdateGainScoreProcess(int points);
    float GetScoreProcessRate() const;
    bool IsBeyondHalf() const;
    bool AddScoreIsBeyondHalf(int points) const;
    bool AddScoreIsBeyondFull(int points) const;
    // Whether the points carry a bar from below its half to full or beyond in one game.
    bool AddScoreIsBeyondHalfAndFull(int points) const;
};
