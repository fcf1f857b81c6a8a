// The player's progress as stored under "DataUserSave": coins, best endless score, and the saved
// endless game (its ball count and one list of cell codes per floor; empty when none is in progress).
#pragma once

#include <vector>

#include "engine/store/JsonRecord.h"

struct DataUserSave {
    int coins = 30;
    int bestScore = 0;
    int ballNum = 1;
    std::vector<std::vector<int>> boardList;
};
BF_JSON_RECORD(DataUserSave, coins, bestScore, ballNum, boardList)
