// Play statistics as stored under "DataStatistics": games started, games won, app starts, and
// whether the player rated the game.
#pragma once

#include "engine/store/JsonRecord.h"

struct DataStatisticsSave {
    bool isRated = false;
    int playtimes = 0;
    int wintimes = 0;
    int apptimes = 0;
};
BF_JSON_RECORD(DataStatisticsSave, isRated, playtimes, wintimes, apptimes)
