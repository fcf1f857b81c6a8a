/*
 * Keeps level rows in a SQLite table, reached through a database object that is handed in rather
 * than created here. Init comes first: it stores the reference and creates the table if needed.
 * Inserting and reading then fetch the connection again on each call; without a database they log
 * an error and do nothing, or return an empty list. Destruction closes the database that was
 * handed in.
 */
#include "game/data/DataLevelManager.h"

#include "engine/core/Log.h"

using engine::db::SqliteConnection;
using engine::db::SqliteStatement;

void DataLevelManager::Init(engine::db::SqliteDatabase* database) {
    dbManager = database;
    CheckTables();
}

SqliteConnection* DataLevelManager::Connection() {
    engine::db::SqliteDatabase* database = dbManager.Get();
    if (!database) {
        engine::Debug::LogError("DataLevelManager: no level database");
        return nullptr;
    }
    return database->Connection();
}

void DataLevelManager::CheckTables() {
    SqliteConnection* db = Connection();
    if (!db || db->HasTable("DataLevel")) return;
    if (!db->Execute("CREATE TABLE IF NOT EXISTS DataLevel "
                     "(level_id INTEGER PRIMARY KEY NOT NULL, brick_type TEXT, brick_value TEXT)")) {
        engine::Debug::LogError("DataLevelManager: cannot create the level table: " + db->Error());
    }
}

void DataLevelManager::InsertLevelData(int id, const std::string& type, const std::string& value) {
    const DataLevel level(id, type, value);
    SqliteConnection* db = Connection();
    if (!db) return;
    // REPLACE makes the id decide the write: inserting id 5 twice leaves one row holding the
    // second type and value, so repeating an insert adds no duplicate.
    const std::optional<int> changed =
        db->Execute("INSERT OR REPLACE INTO DataLevel (level_id, brick_type, brick_value) VALUES (?, ?, ?)",
                    level.level_id, level.brick_type, level.brick_value);
    if (!changed)
        engine::Debug::LogError("DataLevelManager: cannot write level " + std::to_string(id) + ": " + db->Error());
    // This line is logged after a failed write too, then with code 0, because changed is empty.
    engine::Debug::Log("InsertLevelData LevelId: " + std::to_string(id) +
                       ", code: " + std::to_string(changed.value_or(0)));
}

std::vector<DataLevel> DataLevelManager::GetAllLevelData() {
    std::vector<DataLevel> levels;
    SqliteConnection* db = Connection();
    if (!db) return levels;
    SqliteStatement query = db->Prepare("SELECT * FROM DataLevel ORDER BY level_id ASC");
    if (!query.IsValid()) {
        engine::Debug::LogError("DataLevelManager: cannot read the level table: " + db->Error());
        return levels;
    }
    // Columns are found by name, as a record mapper would.
    const int id = query.ColumnIndex("level_id"), type = query.ColumnIndex("brick_type"),
              value = query.ColumnIndex("brick_value");
    SqliteStatement::StepResult step;
    // The loop ends on any result but Row, so rows read before an error are still returned; the
    // check after the loop tells a failure from the normal end.
    while ((step = query.Step()) == SqliteStatement::StepResult::Row) {
        DataLevel& level = levels.emplace_back();
        if (id >= 0) level.level_id = query.ColumnInt(id);
        if (type >= 0) level.brick_type = query.ColumnText(type);
        if (value >= 0) level.brick_value = query.ColumnText(value);
    }
    if (step == SqliteStatement::StepResult::Error) {
        engine::Debug::LogError("DataLevelManager: the level table cannot be read to its end: " + query.Error());
    }
    return levels;
}

void DataLevelManager::OnDestroy() {
    engine::Debug::Log("<color=green>DataLevelManager Was Destroyed. Close Database.</color>");
    // Closing comes before the reference is dropped; later calls then find no database and log
    // that.
    if (engine::db::SqliteDatabase* database = dbManager.Get()) database->Close();
    dbManager = nullptr;
}
