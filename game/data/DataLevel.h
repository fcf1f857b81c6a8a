// One authored level as a row of the level table: its id (the daily levels use 1 to 360) and its
// type and value strings in the level text format (see LevelText).
#pragma once

#include <string>
#include <utility>

class DataLevel {
public:
    DataLevel() = default;
    DataLevel(int levelId, std::string brickType, std::string brickValue)
        : level_id(levelId), brick_type(std::move(brickType)), brick_value(std::move(brickValue)) {}

    int level_id = 0;
    std::string brick_type;
    std::string brick_value;

    bool operator==(const DataLevel&) const = default;
};
