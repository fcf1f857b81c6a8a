// Reads the level resources ("Level/" + name) into lines, decodes level strings, and runs the level
// import: the daily levels of three resources go into the level table once per installation, and the
// names of the resources read for it are kept under "InsertedCsvName".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Singleton.h"
#include "game/data/LevelText.h"

class DataCsvReader : public Singleton<DataCsvReader> {
public:
    static constexpr const char* InsertedCsvNameKey = "InsertedCsvName";
    static constexpr const char* ImportConfigName = "ReplaceReverseFuckYouLevelConfig";
    static constexpr const char* ImportTypeName = "ReplaceReverseFuckYouLevelType";
    static constexpr const char* ImportValueName = "ReplaceReverseFuckYouLevelValue";

    // The non-empty lines of the resource; none when it is missing (logged).
    std::vector<std::string> ReadResourceLevelToString(const std::string& name);
    // The same lines; the name then joins the imported-resource list.
    std::vector<std::string> ReadResourceLevelCsv(const std::string& name);
    // Each non-empty line split at every ","; the name then joins the imported-resource list.
    std::vector<std::vector<std::string>> ReadResourceLevelConfigCsv(const std::string& name);

    // Every string as a decimal integer; one that is not reads as 0 (logged).
    std::vector<int> ListStrChangeToInt(const std::vector<std::string>& strings);
    // A type or value string as floors of cells; unreadable cells read as empty (logged).
    level_text::Floors SplitStrAndChangeToListInt(std::string_view text);

    std::vector<std::string> LoadInsertedCsvName();
    void AddInsertedCsvName(const std::string& name);

    void CheckInsertTable();
};
