// The level table: the daily levels, one row of DataLevel per id, in the database the root
// controller hands over at start-up. The table is created when it is missing; rows are read all at
// once, in ascending id, and written one by one by the level import.
#pragma once

#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/core/LifeToken.h"
#include "engine/db/SqliteDatabase.h"
#include "game/data/DataLevel.h"

class DataLevelManager : public Singleton<DataLevelManager> {
public:
    engine::Ref<engine::db::SqliteDatabase> dbManager;

    void Init(engine::db::SqliteDatabase* database);
    void CheckTables();
    void InsertLevelData(int id, const std::string& type, const std::string& value);
    // A fresh list on every call; empty when the table cannot be read (logged).
    std::vector<DataLevel> GetAllLevelData();

    void OnDestroy() override;

private:
    engine::db::SqliteConnection* Connection();
};
