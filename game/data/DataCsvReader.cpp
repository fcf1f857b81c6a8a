/*
 * Turns level resources into lines, rows and numbers, and imports one set of them into the level
 * table. Splitting and decoding are left to level_text; this code adds the loading, the warnings
 * and the fallback values. Each name read through the two Csv methods is noted in the save data,
 * and CheckInsertTable consults that list so that the import is not repeated on later runs.
 */
#include "game/data/DataCsvReader.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/data/DataLevelManager.h"
#include "game/data/GameSaveData.h"

std::vector<std::string> DataCsvReader::ReadResourceLevelToString(const std::string& name) {
    const std::optional<std::string> text = engine::Resources::LoadText("Level/" + name);
    // A resource that cannot be loaded looks to callers like one without lines.
    if (!text) return {};
    return level_text::SplitLines(*text);
}

std::vector<std::string> DataCsvReader::ReadResourceLevelCsv(const std::string& name) {
    std::vector<std::string> lines = ReadResourceLevelToString(name);
    AddInsertedCsvName(name);
    return lines;
}

std::vector<std::vector<std::string>> DataCsvReader::ReadResourceLevelConfigCsv(const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : ReadResourceLevelToString(name)) rows.push_back(level_text::Split(line, ','));
    AddInsertedCsvName(name);
    return rows;
}

// Keeps one number per cell, so positions still match: "5", "x", "7" becomes 5, 0, 7. An
// unreadable level id therefore becomes 0, which CheckInsertTable skips.
std::vector<int> DataCsvReader::ListStrChangeToInt(const std::vector<std::string>& strings) {
    std::vector<int> numbers;
    numbers.reserve(strings.size());
    for (const std::string& text : strings) {
        const std::optional<std::int32_t> number = level_text::ParseInt(text);
        if (!number) engine::Debug::LogWarning("level data: \"" + text + "\" is not a whole number; reading 0");
        numbers.push_back(number.value_or(0));
    }
    return numbers;
}

level_text::Floors DataCsvReader::SplitStrAndChangeToListInt(std::string_view text) {
    level_text::DecodedFloors decoded = level_text::DecodeFloors(text);
    if (!decoded.error.empty()) {
        engine::Debug::LogWarning("level text: " + decoded.error + "; such cells are empty");
    }
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the floors would be copied.
    return std::move(decoded.floors);
}

std::vector<std::string> DataCsvReader::LoadInsertedCsvName() {
    return GameSaveData::Instance()
        ->Load<std::vector<std::string>>(InsertedCsvNameKey)
        .value_or(std::vector<std::string>{});
}

// Reads the stored list afresh and adds the name only if absent, so reading a file repeatedly
// leaves a single entry.
void DataCsvReader::AddInsertedCsvName(const std::string& name) {
    std::vector<std::string> names = LoadInsertedCsvName();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    GameSaveData::Instance()->Save(InsertedCsvNameKey, names);
}

void DataCsvReader::CheckInsertTable() {
    const std::vector<std::string> done = LoadInsertedCsvName();
    // One noted name of the three is enough to skip the import.
    for (const char* name : {ImportConfigName, ImportTypeName, ImportValueName}) {
        if (std::find(done.begin(), done.end(), name) != done.end()) return;
    }
    const std::vector<std::vector<std::string>> configs = ReadResourceLevelConfigCsv(ImportConfigName);
    const std::vector<std::string> types = ReadResourceLevelCsv(ImportTypeName);
    const std::vector<std::string> values = ReadResourceLevelCsv(ImportValueName);
    DataLevelManager* levels = DataLevelManager::Instance();
    // Row i of the configuration belongs with line i of the types and of the values. The index
    // counts the lines SplitLines returns, not those of the raw file.
    for (std::size_t i = 0; i < configs.size(); ++i) {
        if (i >= types.size() || i >= values.size()) {
            engine::Debug::LogWarning("level import: configuration row " + std::to_string(i) +
                                      " has no type or value line; the rows from there on are skipped");
            // Later rows would lack a partner too, so the loop ends instead of skipping one row.
            // Rows already inserted stay.
            return;
        }
        const std::vector<int> cells = ListStrChangeToInt(configs[i]);
        // A row without a positive id would come first in the table and move every day's level.
        if (cells.front() <= 0) {
            engine::Debug::LogWarning("level import: configuration row " + std::to_string(i) +
                                      " has no positive level id; skipped");
            continue;
        }
        levels->InsertLevelData(cells.front(), types[i], values[i]);
    }
}
