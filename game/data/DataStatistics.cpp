#include "game/data/DataStatistics.h"

#include "game/data/GameSaveData.h"
#include "game/data/StoredLimits.h"

namespace {
constexpr const char* kKey = "DataStatistics";

// Counters stop at their bound instead of overflowing.
void CountOne(int& counter) { counter = StoredLimits::SaturatingAdd(counter, 1, 0, StoredLimits::kMaxCount); }
}  // namespace

void DataStatistics::InitData() {
    std::string error;
    auto stored = GameSaveData::Instance()->Load<DataStatisticsSave>(kKey, StoredLimits::FitStatistics, &error);
    if (!error.empty()) engine::Debug::Log("InitData exception = " + error);
    if (stored && error.empty()) {
        dataSave = *stored;
        return;
    }
    // What was read is kept and written back fitted; nothing read means a fresh record.
    dataSave = stored.value_or(DataStatisticsSave{});
    Save();
}

void DataStatistics::StartBattle() {
    CountOne(dataSave.playtimes);
    Save();
}

void DataStatistics::OpenApp() {
    CountOne(dataSave.apptimes);
    Save();
}

void DataStatistics::WinBattle() {
    CountOne(dataSave.wintimes);
    Save();
}

void DataStatistics::SetRated() {
    dataSave.isRated = true;
    Save();
}

void DataStatistics::Save() { GameSaveData::Instance()->Save(kKey, dataSave); }
