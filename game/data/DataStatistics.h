// Play statistics ("DataStatistics"): games started, app starts, and two flags nothing sets yet.
#pragma once

#include "common/Singleton.h"
#include "game/data/DataStatisticsSave.h"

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
