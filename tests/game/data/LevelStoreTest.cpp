// The level store: reading level resources into lines, the imported-resource list, the level import
// with its stop rule, and the level table.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataLevelManager.h"
#include "game/data/LevelStoreFixture.h"

using engine::PlayerPrefs;

namespace {

// Follows level data from text resources to table rows: DataCsvReader reads the lines,
// CheckInsertTable passes them on, and DataLevelManager stores them and hands them back sorted by
// id. The names of imported resources are kept as a JSON list under the PlayerPrefs key
// InsertedCsvName, and that list decides whether an import runs. The import tests therefore write
// their resources and call Init with a database before CheckInsertTable. The text here is the list
// after a full import, in the order config, type, value.
const char* kImportedAll =
    R"(["ReplaceReverseFuckYouLevelConfig","ReplaceReverseFuckYouLevelType","ReplaceReverseFuckYouLevelValue"])";

struct LevelStoreTest : LevelStoreFixture {
    // The three resources belong together by line: the nth line of each describes the same level.
    // The blank line stands at the same place in all three, so dropping it keeps the rows aligned.
    void WriteImport() {
        // Row 3 repeats id 1: the later row replaces the earlier one.
        WriteResource(DataCsvReader::ImportConfigName, "2,1,1,1\r\n1,1,1,1\r\n\r\n1,9,9,9\r\n");
        WriteResource(DataCsvReader::ImportTypeName, "0;0;0,1;1;1\r\n0;0;0,-1;2;3\r\n\r\n0;0;0,1;0;1\r\n");
        WriteResource(DataCsvReader::ImportValueName, "0;0;0,5;5;5\r\n0;0;0,4;0;0\r\n\r\n0;0;0,9;0;9\r\n");
    }
};

TEST_F(LevelStoreTest, ResourceLinesAreTheSameForEitherLineEndAndOnlyTheCsvReadersRecordTheName) {
    WriteResource("Crlf", "a;1\r\n\r\nb;2\r\n");
    WriteResource("Lf", "a;1\n\nb;2\n");
    DataCsvReader* reader = DataCsvReader::Instance();
    const std::vector<std::string> expected = {"a;1", "b;2"};
    EXPECT_EQ(reader->ReadResourceLevelToString("Crlf"), expected);
    // A read through ReadResourceLevelToString leaves the import list unwritten, so plain reads
    // cannot block a later import.
    EXPECT_FALSE(PlayerPrefs::HasKey("InsertedCsvName"));
    EXPECT_EQ(reader->ReadResourceLevelCsv("Lf"), expected);
    WriteResource("Config", "7,0,,40\r\n8\r\n");
    // An empty column stays as an empty string, which keeps 40 in the fourth place, and rows may
    // differ in width.
    EXPECT_EQ(reader->ReadResourceLevelConfigCsv("Config"),
              (std::vector<std::vector<std::string>>{{"7", "0", "", "40"}, {"8"}}));
    EXPECT_EQ(PlayerPrefs::GetString("InsertedCsvName"), R"(["Lf","Config"])");
}

TEST_F(LevelStoreTest, AMissingResourceReadsAsNoLinesAndIsLogged) {
    engine::LogCapture log;
    EXPECT_TRUE(DataCsvReader::Instance()->ReadResourceLevelToString("Absent").empty());
    EXPECT_TRUE(log.Contains("Level/Absent"));
}

TEST_F(LevelStoreTest, AddingANameAlreadyListedStillSavesTheList) {
    PlayerPrefs::SetString("InsertedCsvName", R"([ "a" , "b" ])");
    DataCsvReader::Instance()->AddInsertedCsvName("a");
    // The blanks of the stored text are gone, which shows that the list was written again although
    // "a" added nothing to it.
    EXPECT_EQ(PlayerPrefs::GetString("InsertedCsvName"), R"(["a","b"])");
    DataCsvReader::Instance()->AddInsertedCsvName("c");
    EXPECT_EQ(DataCsvReader::Instance()->LoadInsertedCsvName(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LevelStoreTest, TheImportWritesEveryRowOnceAndListsItsThreeResources) {
    WriteImport();
    DataLevelManager::Instance()->Init(MakeDatabase());
    engine::LogCapture log;
    DataCsvReader::Instance()->CheckInsertTable();
    EXPECT_EQ(PlayerPrefs::GetString("InsertedCsvName"), kImportedAll);
    // Both rows with id 1 are inserted and logged, although the table ends up with one row for
    // that id.
    EXPECT_EQ(log.Count("InsertLevelData LevelId: 1, code: 1"), 2);
    EXPECT_EQ(log.Count("InsertLevelData LevelId: 2, code: 1"), 1);
    const std::vector<DataLevel> rows = DataLevelManager::Instance()->GetAllLevelData();
    // Level 2 was written first but comes second, and level 1 holds the texts of its later row.
    EXPECT_EQ(rows, (std::vector<DataLevel>{{1, "0;0;0,1;0;1", "0;0;0,9;0;9"}, {2, "0;0;0,1;1;1", "0;0;0,5;5;5"}}));

    // The log is emptied first, so that the three inserts of the first import do not count against
    // the second call.
    log.Clear();
    DataCsvReader::Instance()->CheckInsertTable();
    EXPECT_EQ(log.Count("InsertLevelData"), 0) << "the import runs once per installation";
}

TEST_F(LevelStoreTest, AnyOneImportNameAlreadyListedStopsTheImport) {
    WriteImport();
    DataLevelManager::Instance()->Init(MakeDatabase());
    // One table serves all three passes because a stopped import inserts nothing, and SetString
    // replaces the whole list each time, so exactly one name is listed per pass.
    for (const char* listed :
         {DataCsvReader::ImportConfigName, DataCsvReader::ImportTypeName, DataCsvReader::ImportValueName}) {
        const std::string stored = std::string("[\"") + listed + "\"]";
        PlayerPrefs::SetString("InsertedCsvName", stored);
        DataCsvReader::Instance()->CheckInsertTable();
        EXPECT_TRUE(DataLevelManager::Instance()->GetAllLevelData().empty()) << listed;
        // A stopped import must not add the other two names either.
        EXPECT_EQ(PlayerPrefs::GetString("InsertedCsvName"), stored);
    }
}

TEST_F(LevelStoreTest, AnImportRowWithoutAPositiveIdIsSkippedAndLogged) {
    // The id "x" does not parse and 0 parses but is not positive, so two rows are skipped. Level 3
    // still gets the third line of the other two resources.
    WriteResource(DataCsvReader::ImportConfigName, "x,1\r\n0,1\r\n3,1\r\n");
    WriteResource(DataCsvReader::ImportTypeName, "1\r\n1\r\n1\r\n");
    WriteResource(DataCsvReader::ImportValueName, "5\r\n5\r\n5\r\n");
    DataLevelManager::Instance()->Init(MakeDatabase());
    engine::LogCapture log;
    DataCsvReader::Instance()->CheckInsertTable();
    EXPECT_EQ(DataLevelManager::Instance()->GetAllLevelData(), (std::vector<DataLevel>{{3, "1", "5"}}));
    EXPECT_EQ(log.Count("has no positive level id"), 2);
    EXPECT_TRUE(log.Contains("\"x\" is not a whole number"));
}

TEST_F(LevelStoreTest, InitCreatesAMissingTableAndKeepsAnExistingOne) {
    engine::db::SqliteDatabase* db = MakeDatabase();
    // The connection can be used before Init, which lets the test see that the table is missing at
    // first.
    ASSERT_TRUE(db->Connection());
    EXPECT_FALSE(db->Connection()->HasTable("DataLevel"));
    DataLevelManager* levels = DataLevelManager::Instance();
    levels->Init(db);
    EXPECT_TRUE(db->Connection()->HasTable("DataLevel"));
    // The higher id goes in first, so ascending order in the result cannot be mere insertion
    // order.
    levels->InsertLevelData(360, "0;0", "0;0");
    levels->InsertLevelData(1, "1;1", "2;2");
    // A second Init on the same database must leave both rows in place.
    levels->Init(db);
    const std::vector<DataLevel> rows = levels->GetAllLevelData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.front().level_id, 1) << "rows come in ascending id";
    EXPECT_EQ(rows.back().level_id, 360);
}

TEST_F(LevelStoreTest, TheTableIsReadByColumnNameWhateverTheColumnOrder) {
    engine::db::SqliteDatabase* db = MakeDatabase();
    ASSERT_TRUE(db->Connection()->Execute(
        "CREATE TABLE DataLevel (brick_value TEXT, brick_type TEXT, level_id INTEGER PRIMARY KEY NOT NULL)"));
    // The values bind in this table's own column order: brick_value "v", brick_type "t", level_id
    // 4. A DataLevel lists id, type, value, so reading by position would mix them up.
    ASSERT_TRUE(db->Connection()->Execute("INSERT INTO DataLevel VALUES (?, ?, ?)", "v", "t", 4));
    DataLevelManager::Instance()->Init(db);
    EXPECT_EQ(DataLevelManager::Instance()->GetAllLevelData(), (std::vector<DataLevel>{{4, "t", "v"}}));
}

TEST_F(LevelStoreTest, DestroyingTheManagerClosesTheDatabase) {
    engine::db::SqliteDatabase* db = MakeDatabase();
    DataLevelManager::Instance()->Init(db);
    ASSERT_TRUE(db->IsOpen());
    engine::LogCapture log;
    scene->Destroy(DataLevelManager::Instance()->gameObject());
    // Destruction is checked only after a scene step has followed the Destroy call. The database
    // component sits on a game object of its own, so db can still be asked whether it is open.
    scene->Step(1, 0.02f);
    EXPECT_TRUE(log.Contains("<color=green>DataLevelManager Was Destroyed. Close Database.</color>"));
    EXPECT_FALSE(db->IsOpen());
}

TEST_F(LevelStoreTest, WithoutADatabaseTheStoreLogsAndHandsOutNoRows) {
    engine::LogCapture log;
    DataLevelManager::Instance()->Init(nullptr);
    EXPECT_TRUE(DataLevelManager::Instance()->GetAllLevelData().empty());
    EXPECT_TRUE(log.Contains("no level database"));
}

}  // namespace
