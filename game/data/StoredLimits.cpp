/*
 * Forces numbers into their ranges in place and adds one line of text to problems for each
 * correction. Single numbers go through Bound, which leaves a fitting value alone and stays
 * silent. Lists with too many floors are emptied, not cut, so a partial board is never kept. The
 * skin list is first brought to its length and then scanned for its states.
 */
#include "game/data/StoredLimits.h"

#include <algorithm>
#include <string>

namespace {

// Holds value within [low, high]; a change is reported as "name: 50000 is out of 1..9999; set to 9999".
void Bound(const char* name, int& value, int low, int high, StoredLimits::Problems& problems) {
    const int fitted = std::clamp(value, low, high);
    if (fitted == value) return;
    problems.push_back(std::string(name) + ": " + std::to_string(value) + " is out of " + std::to_string(low) + ".." +
                       std::to_string(high) + "; set to " + std::to_string(fitted));
    value = fitted;
}

}  // namespace

int StoredLimits::SaturatingAdd(int value, int add, int low, int high) {
    // With value INT_MAX, add 1 and high INT_MAX the sum is 2147483648, which clamps back to
    // INT_MAX. low must not exceed high, as std::clamp requires.
    const long long sum = static_cast<long long>(value) + add;  // two ints always fit
    return static_cast<int>(std::clamp(sum, static_cast<long long>(low), static_cast<long long>(high)));
}

void StoredLimits::FitUser(DataUserSave& save, Problems& problems) {
    Bound("coins", save.coins, -kMaxCoins, kMaxCoins, problems);
    Bound("bestScore", save.bestScore, 0, kMaxFloor, problems);
    Bound("ballNum", save.ballNum, 1, kMaxBalls, problems);
    // Exactly kMaxFloor floors still pass; one more drops the whole list.
    if (save.boardList.size() > static_cast<std::size_t>(kMaxFloor)) {
        problems.push_back("boardList: " + std::to_string(save.boardList.size()) + " floors, more than " +
                           std::to_string(kMaxFloor) + "; no saved game");
        save.boardList.clear();
    }
}

void StoredLimits::FitStatistics(DataStatisticsSave& save, Problems& problems) {
    // kMaxCount is INT_MAX, so only a negative count can change here.
    Bound("playtimes", save.playtimes, 0, kMaxCount, problems);
    Bound("wintimes", save.wintimes, 0, kMaxCount, problems);
    Bound("apptimes", save.apptimes, 0, kMaxCount, problems);
}

void StoredLimits::FitOneShot(OneShot& save, Problems& problems) {
    Bound("mGainScore", save.mGainScore, 0, kOneShotBarPoints, problems);
}

void StoredLimits::FitCheckPoint(int& floor, Problems& problems) { Bound("CheckPoint", floor, 0, kMaxFloor, problems); }

void StoredLimits::FitCount(int& count, Problems& problems) { Bound("count", count, 0, kMaxCount, problems); }

void StoredLimits::FitBoardValues(Floors& values, Problems& problems) {
    if (values.size() > static_cast<std::size_t>(kMaxFloor)) {
        problems.push_back("BoardValues: " + std::to_string(values.size()) + " floors, more than " +
                           std::to_string(kMaxFloor));
        values.clear();
        return;
    }
    for (auto& floor : values) {
        for (int& value : floor) Bound("BoardValues", value, 0, kMaxBrickValue, problems);
    }
}

void StoredLimits::FitSkinStates(std::vector<int>& states, int skinCount, Problems& problems) {
    const auto count = static_cast<std::size_t>(skinCount);
    if (states.size() != count) {
        problems.push_back("DataThemeName: " + std::to_string(states.size()) + " skins, fitted to " +
                           std::to_string(skinCount));
        // Leading states are kept and added ones start locked. This runs before the scan, so a
        // skin in use that is cut off counts as missing: {1, 1, 2} fitted to two skins becomes {1,
        // 1} and ends as {2, 1}.
        states.resize(count, 0);
    }
    bool inUse = false;
    for (int& state : states) {
        if (state < 0 || state > 2) {
            problems.push_back("DataThemeName: state " + std::to_string(state) + " does not exist; locked");
            state = 0;
        } else if (state == 2) {
            // The first 2 in the list wins: {2, 3, 2} becomes {2, 0, 1}.
            if (inUse) {
                problems.push_back("DataThemeName: a second skin in use; kept as owned");
                state = 1;
            }
            inUse = true;
        }
    }
    // The empty test keeps states[0] valid when skinCount is 0.
    if (!inUse && !states.empty()) {
        problems.push_back("DataThemeName: no skin in use; skin 0 is");
        states[0] = 2;
    }
}
