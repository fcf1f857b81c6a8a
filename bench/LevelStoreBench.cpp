// The level store at start-up and at a level's start: opening the level table (with the data-folder
// copy already current, and on a first run when it is made) and reading all 360 daily rows; decoding
// one level's type and value strings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/db/SqliteDatabase.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataLevelManager.h"
#include "game/data/LevelText.h"
#include "support/TempFolder.h"
#include "support/TempStore.h"

namespace {

void OpenAndReadAll(benchmark::State& state, bool firstRun) {
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    TempStore store;
    const std::filesystem::path installed = store.folder() / "levels.db";
    std::size_t rows = 0;
    for (auto _ : state) {
        if (firstRun) {
            state.PauseTiming();
            std::filesystem::remove(installed);
            state.ResumeTiming();
        }
        engine::Scene scene;
        auto* database = scene.CreateGameObject("LevelDatabase")->AddComponent<engine::db::SqliteDatabase>();
        database->files = {BRICKFALL_BUILT_LEVEL_DB, installed, "DataLevel"};
        DataLevelManager::Instance()->Init(database);
        rows = DataLevelManager::Instance()->GetAllLevelData().size();
        benchmark::DoNotOptimize(rows);
        database->Close();
    }
    if (rows != 360) state.SkipWithError("the level table does not hold 360 rows");
}

void BM_LevelTableOpenAndGetAll(benchmark::State& state) { OpenAndReadAll(state, false); }
BENCHMARK(BM_LevelTableOpenAndGetAll)->Unit(benchmark::kMicrosecond);

void BM_LevelTableFirstRunInstallAndGetAll(benchmark::State& state) { OpenAndReadAll(state, true); }
BENCHMARK(BM_LevelTableFirstRunInstallAndGetAll)->Unit(benchmark::kMicrosecond);

// The largest one-shot level: its type and value strings decoded as a level start does.
void BM_DecodeOneLevel(benchmark::State& state) {
    engine::Resources::SetRoot(BRICKFALL_SOURCE_ASSETS_DIR);
    TempStore store;
    engine::Scene scene;
    const std::vector<std::string> types = DataCsvReader::Instance()->ReadResourceLevelToString("LevelType_100");
    const std::vector<std::string> values = DataCsvReader::Instance()->ReadResourceLevelToString("LevelValue_100");
    if (types.empty() || types.size() != values.size()) {
        state.SkipWithError("no one-shot levels");
        return;
    }
    std::size_t longest = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i].size() + values[i].size() > types[longest].size() + values[longest].size()) longest = i;
    }
    DataCsvReader* reader = DataCsvReader::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader->SplitStrAndChangeToListInt(types[longest]));
        benchmark::DoNotOptimize(reader->SplitStrAndChangeToListInt(values[longest]));
    }
}
BENCHMARK(BM_DecodeOneLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
