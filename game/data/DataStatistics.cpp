#include "game/data/DataStatistics.h"

#include "game/data/GameSaveData.h"

namespace {
constexpr const char* kKey = "DataStatistics";
}

void DataStatistics::InitData() {
    std::string error;
    if (auto stored = GameSaveData::Instance()->Load<DataStatisticsSave>(kKey, &error)) {
        dataSave = *stored;
        return;
    }
    if (!error.empty()) engine::Debug::Log("InitData exception = " + error);
    dataSave = DataStatisticsSave{};
    Save();
}

void DataStatistics::StartBattle() {
    ++dataSave.playtimes;
    Save();
}

void DataStatistics::OpenApp() {
    ++dataSave.apptimes;
    Save();
}

void DataStatistics::WinBattle() {
    ++dataSave.wintimes;
    Save();
}

void DataStatistics::SetRated() {
    dataSave.isRated = true;
    Save();
}

void DataStatistics::Save() { GameSaveData::Instance()->Save(kKey, dataSave); }
