// The daily calendar as stored under "DataCalendar": twelve pages in calendar order, oldest first.
// Page p is month months[p] of year years[p]; dateReward[p][d - 1] is 1 once day d's challenge is
// complete, else 0.
#pragma once

#include <vector>

#include "engine/store/JsonRecord.h"

struct DataCalendar {
    std::vector<int> years;
    std::vector<int> months;
    std::vector<std::vector<int>> dateReward;
};
BF_JSON_RECORD(DataCalendar, years, months, dateReward)
