// The one-shot progress ("OneShotname"): the level being played (index 0 to 99, wrapping after the
// last) and the points of the progress bar (0 to 1500; past half it pays once, full it pays once and
// starts again). Every change is written through to the store at once.
#pragma once

#include "common/Singleton.h"
#include "engine/store/JsonRecord.h"

struct OneShot {
    int mIndexlevel = 0;
    int mProcess = 0;  // kept with the record; nothing reads or changes it
    int mGainScore = 0;
};
BF_JSON_RECORD(OneShot, mIndexlevel, mProcess, mGainScore)

class DataOneShot : public Singleton<DataOneShot> {
public:
    static constexpr const char* OneShotName = "OneShotname";
    static constexpr int mTargetScore = 1500;
    static constexpr int LEVEL_COUNT = 100;

    OneShot mOneShot;

    // Loads the record; a fresh one (all 0) is not stored until its first change.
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
};
