// One-shot levels played headless on the real game scene, one shot at a time: the level is laid out
// as the one-shot screen lays it out, the launcher fires its volley of 100 balls at the given aim, and
// the shot's result is the number of bricks the volley broke. Nothing calls the balls down: a volley
// still flying after kVolleyLimitSeconds has trapped a ball and counts as a failure of that aim.
// Shots are reproducible: each starts from the given random state on a freshly laid-out level.
#pragma once

#include <cstdint>
#include <string>

#include "tools/level_tool/HeadlessGame.h"

struct SweepShot {
    int broken = 0;
    // False when a ball was still flying at the time limit: it bounces in a pocket for good.
    bool ended = true;
    // Seconds of game time the shot took.
    float seconds = 0;
};

class LevelSweep {
public:
    // Game seconds a volley may fly (ten minutes). A ball skimming nearly flat over high-numbered
    // bricks can take five minutes to come down; one caught over iron never does.
    static constexpr float kVolleyLimitSeconds = 600;

    // The store lives in storeFolder for the sweep's life.
    explicit LevelSweep(const std::string& storeFolder);
    ~LevelSweep();

    // A volley at `angle` degrees (counter-clockwise from +x) on level `levelIndex`, from random state
    // `seed`, flying at most limitSeconds.
    SweepShot Shoot(int levelIndex, float angle, std::uint32_t seed = 1, float limitSeconds = kVolleyLimitSeconds);

private:
    void Step(int frames);

    HeadlessGame mGame;
};
