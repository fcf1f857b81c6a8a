// Play statistics ("DataStatistics"): games started, app starts, and two flags nothing sets yet.
#pragma once

#include "common/Singleton.h"
#include "engine/store/JsonRecord.h"

struct DataStatisticsSave {
    bool isRated = false;
    int playtimes = 0;
    int wintimes = 0;
    int apptimes = 0;
};
BF_JSON_RECORD(DataStatisticsSave, isRated, playtimes, wintimes, apptimes)

class DataStatistics : public Singleton<DataStatistics> {
public:
    DataStatisticsSave dataSave;

    void Awake() override { InitData(); }
    void InitData();
    int playTimes() const { return dataSave.playtimes; }
    int winTimes() const { return dataSave.wintimes; }
    bool isRated() const { return dataSave.isRated; }
    int appTimes() const { return dataSave.apptimes; }
    void StartBattle();
    void OpenApp();
    void WinBattle();
    void SetRated();

private:
    void Save();
};
