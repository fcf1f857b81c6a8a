// The one-shot progress as stored under "OneShotname": the level being played (index 0 to 99) and
// the points of the progress bar (0 to 1500).
#pragma once

#include "engine/store/JsonRecord.h"

struct OneShot {
    int mIndexlevel = 0;
    int mProcess = 0;  // kept with the record; nothing reads or changes it
    int mGainScore = 0;
};
BF_JSON_RECORD(OneShot, mIndexlevel, mProcess, mGainScore)
