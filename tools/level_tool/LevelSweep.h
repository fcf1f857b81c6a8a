// One-shot levels played headless on the real game scene, one shot at a time: the level is laid out
// as the one-shot screen lays it out, the launcher fires its volley of 100 balls at the given aim, and
// the shot's result is the number of bricks the volley broke. Shots are reproducible: each starts
// from the same random state on a freshly laid-out level.
#pragma once

#include <string>

#include "tools/level_tool/HeadlessGame.h"

class LevelSweep {
public:
    // Game seconds a volley may fly before the balls are called down, as a player would.
    static constexpr float kRecallAfterSeconds = 180;

    // The store lives in storeFolder for the sweep's life.
    explicit LevelSweep(const std::string& storeFolder);
    ~LevelSweep();

    // Bricks broken by a volley at `angle` degrees (counter-clockwise from +x) on level `levelIndex`.
    int Shoot(int levelIndex, float angle);
    // Seconds of game time the last shot took.
    float lastShotSeconds() const { return mLastShotSeconds; }

private:
    void Step(int frames);

    HeadlessGame mGame;
    float mLastShotSeconds = 0;
};
