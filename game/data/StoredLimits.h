// The bounds of every number the game keeps, in one place: what a game can reach. Each stored record
// is fitted into them when it is read (by its Fit function below, which says what it changed), and every counter
// saturates at its bound instead of overflowing. A value out of bounds can only come from a damaged
// or edited store, or from a bug, and would otherwise cost the player a start that hangs or aborts.
//
//   coins        -kMaxCoins .. kMaxCoins   (below zero only when a caller forgot to test the balance)
//   bestScore    0 .. kMaxFloor
//   ballNum      1 .. kMaxBalls            (a volley of no balls would never end)
//   boardList    at most kMaxFloor floors, or no saved game
//   BoardValues  at most kMaxFloor floors of values 0 .. kMaxBrickValue
//   CheckPoint   0 .. kMaxFloor
//   statistics, guide counters   0 .. INT_MAX
//   OneShotname  mGainScore 0 .. 1500 (the level index is corrected where it is read)
//   DataThemeName   exactly DataTheme::kSkinCount states of 0, 1 or 2, exactly one 2
#pragma once

#include <climits>
#include <vector>

#include "engine/store/JsonRecord.h"
#include "game/data/DataStatisticsSave.h"
#include "game/data/DataUserSave.h"
#include "game/data/OneShot.h"

struct StoredLimits {
    using Problems = engine::JsonRecord::Problems;
    using Floors = std::vector<std::vector<int>>;

    static constexpr int kMaxCoins = 999'999;
    // Endless floors: a volley per floor takes seconds, so even days of play stay far below this.
    static constexpr int kMaxFloor = 9'999;
    // A game gains at most about one ball per floor.
    static constexpr int kMaxBalls = 9'999;
    // A brick starts at about its floor's number and at most doubles.
    static constexpr int kMaxBrickValue = 999'999;
    static constexpr int kMaxCount = INT_MAX;
    // The points of a full one-shot progress bar.
    static constexpr int kOneShotBarPoints = 1500;

    // value + add, held within [low, high], without overflow.
    static int SaturatingAdd(int value, int add, int low, int high);

    static void FitUser(DataUserSave& save, Problems& problems);
    static void FitStatistics(DataStatisticsSave& save, Problems& problems);
    static void FitOneShot(OneShot& save, Problems& problems);
    static void FitCheckPoint(int& floor, Problems& problems);
    static void FitCount(int& count, Problems& problems);
    static void FitBoardValues(Floors& values, Problems& problems);
    // Fits a skin list to skinCount states; the skin in use stays in use when it is within the list,
    // otherwise skin 0 is.
    static void FitSkinStates(std::vector<int>& states, int skinCount, Problems& problems);
};
