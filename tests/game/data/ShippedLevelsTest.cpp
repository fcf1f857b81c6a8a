// The levels that ship: the one-shot and daily resources are whole and well formed for the boards
// that read them, the database built from them holds exactly their rows, and the root controller's
// loading calls read them and open the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/db/SqliteConnection.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataLevelManager.h"
#include "game/data/LevelCell.h"
#include "game/data/LevelText.h"
#include "game/ui/UIControl.h"
#include "scene/LevelDatabase.h"
#include "support/TempStore.h"

namespace {

// Checks the real level resources, the database built from them and the calls that load both. The
// tests read each resource as lines, decode types and values in parallel, and turn each pair into
// a cell with the functions the LevelCell and LevelText tests cover. The resource root is shared
// state: the fixture notes the old one before its constructor body sets the source assets folder,
// and its destructor puts it back. Database copies go to the temporary store folder, so the
// shipped files are not written to.
struct ShippedLevelsTest : ::testing::Test {
    TempStore store;
    std::string previousRoot = engine::Resources::Root();
    engine::Scene scene;

    ShippedLevelsTest() { engine::Resources::SetRoot(BRICKFALL_SOURCE_ASSETS_DIR); }
    ~ShippedLevelsTest() override { engine::Resources::SetRoot(previousRoot); }

    // Uses the read that records no name, so looking at the daily resources does not mark them as
    // imported.
    static std::vector<std::string> Lines(const std::string& name) {
        return DataCsvReader::Instance()->ReadResourceLevelToString(name);
    }

    // Every floor has seven cells and the value floors match the type floors cell for cell.
    static void ExpectSameShape(const level_text::Floors& types, const level_text::Floors& values,
                                const std::string& what) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. That is why the
        // callers' loops stop at the shorter of the two lists instead of relying on equal sizes.
        ASSERT_EQ(types.size(), values.size()) << what;
        for (std::size_t f = 0; f < types.size(); ++f) {
            EXPECT_EQ(types[f].size(), 7u) << what << " floor " << f;
            EXPECT_EQ(values[f].size(), 7u) << what << " floor " << f;
        }
    }

    static level_text::Floors Decode(const std::string& text, const std::string& what) {
        level_text::DecodedFloors decoded = level_text::DecodeFloors(text);
        // A fatal ASSERT needs a function returning void, so a decoding error is reported with
        // EXPECT and the floors are still returned.
        EXPECT_EQ(decoded.error, "") << what;
        return decoded.floors;
    }
};

TEST_F(ShippedLevelsTest, EveryOneShotLevelFitsTheBoardAndHasAPositiveTarget) {
    const auto types = Lines("LevelType_100"), values = Lines("LevelValue_100"), configs = Lines("LevelConfig_100");
    // The three counts are fatal checks because the loop below indexes all three lists up to 99.
    ASSERT_EQ(types.size(), 100u);
    ASSERT_EQ(values.size(), 100u);
    ASSERT_EQ(configs.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        const std::string what = "one-shot level " + std::to_string(i);
        const level_text::Floors t = Decode(types[i], what), v = Decode(values[i], what);
        ExpectSameShape(t, v, what);
        EXPECT_GE(t.size(), 1u) << what;
        EXPECT_LE(t.size(), 10u) << what;
        int bricks = 0;
        for (std::size_t f = 0; f < t.size() && f < v.size(); ++f) {
            for (std::size_t c = 0; c < t[f].size() && c < v[f].size(); ++c) {
                EXPECT_GE(t[f][c], kLowestLevelCode) << what;
                EXPECT_LE(t[f][c], HighestLevelCode(LevelBoard::OneShot)) << what;
                // The comparison adds 1 for a brick and 0 otherwise. Iron bricks are a kind of
                // their own and do not count, nor does a brick code without a positive value,
                // which makes an empty cell.
                bricks += LevelCellOf(t[f][c], v[f][c], LevelBoard::OneShot).kind == LevelCellKind::Brick;
            }
        }
        std::string error;
        const int target = level_text::ConfigTarget(configs[i], &error);
        EXPECT_EQ(error, "") << what;
        // ConfigTarget returns 50 without an error for a line that is too short, so the number of
        // columns has to be checked separately.
        EXPECT_EQ(level_text::Split(configs[i], ',').size(), 4u) << what;
        EXPECT_GT(target, 0) << what;
        EXPECT_LE(target, bricks) << what << ": the target asks for more bricks than the level holds";
        EXPECT_EQ(level_text::ParseInt(level_text::Split(configs[i], ',')[0]), static_cast<int>(i) + 1) << what;
    }
}

TEST_F(ShippedLevelsTest, EveryDailyLevelUsesDailyCodesAndLeavesFloorZeroWithoutBricks) {
    const auto configs = Lines(DataCsvReader::ImportConfigName), types = Lines(DataCsvReader::ImportTypeName),
               values = Lines(DataCsvReader::ImportValueName);
    // Twelve months of thirty days make 360 daily levels.
    ASSERT_EQ(configs.size(), 360u);
    ASSERT_EQ(types.size(), 360u);
    ASSERT_EQ(values.size(), 360u);
    for (std::size_t i = 0; i < 360; ++i) {
        const std::string what = "daily level " + std::to_string(i + 1);
        EXPECT_EQ(level_text::ParseInt(level_text::Split(configs[i], ',')[0]), static_cast<int>(i) + 1) << what;
        const level_text::Floors t = Decode(types[i], what), v = Decode(values[i], what);
        ExpectSameShape(t, v, what);
        // Floor 0 may hold no bricks, so a daily level needs at least one more floor to have any.
        ASSERT_GE(t.size(), 2u) << what;
        for (std::size_t f = 0; f < t.size() && f < v.size(); ++f) {
            for (std::size_t c = 0; c < t[f].size() && c < v[f].size(); ++c) {
                EXPECT_GE(t[f][c], kLowestLevelCode) << what;
                EXPECT_LE(t[f][c], HighestLevelCode(LevelBoard::Daily)) << what;
                if (f == 0) {
                    // The test looks at the cell that is made, not at the code, so a brick code
                    // whose value is not positive would pass as empty.
                    EXPECT_NE(LevelCellOf(t[f][c], v[f][c], LevelBoard::Daily).kind, LevelCellKind::Brick)
                        << what << " column " << c;
                }
            }
        }
    }
}

// The hits a level's bricks take in all, summed over a run of levels.
int HitsOf(const std::vector<std::string>& types, const std::vector<std::string>& values, std::size_t from,
           std::size_t count, LevelBoard board) {
    // Only the values under brick cells are added. With types 1;3;15 and values 5;9;2 the one-shot
    // board gives 5 + 2 = 7, while the daily board gives 5, since it reads 15 as empty.
    int hits = 0;
    // The range is cut off at the end of the shorter list, so a run reaching past it sums fewer
    // levels instead of reading out of bounds.
    for (std::size_t i = from; i < from + count && i < types.size() && i < values.size(); ++i) {
        const level_text::Floors t = level_text::DecodeFloors(types[i]).floors;
        const level_text::Floors v = level_text::DecodeFloors(values[i]).floors;
        for (std::size_t f = 0; f < t.size() && f < v.size(); ++f) {
            for (std::size_t c = 0; c < t[f].size() && c < v[f].size(); ++c) {
                if (LevelCellOf(t[f][c], v[f][c], board).kind == LevelCellKind::Brick) hits += v[f][c];
            }
        }
    }
    return hits;
}

TEST_F(ShippedLevelsTest, TheLevelsGrowHarderDecadeByDecadeAndMonthByMonth) {
    const auto oneTypes = Lines("LevelType_100"), oneValues = Lines("LevelValue_100");
    // Starts at 1 because each decade is compared with the one before: the first pass sets indices
    // 10 to 19, levels 11 to 20, against indices 0 to 9. Equal sums fail as well.
    for (std::size_t decade = 1; decade < 10; ++decade) {
        EXPECT_GT(HitsOf(oneTypes, oneValues, decade * 10, 10, LevelBoard::OneShot),
                  HitsOf(oneTypes, oneValues, (decade - 1) * 10, 10, LevelBoard::OneShot))
            << "one-shot levels " << decade * 10 + 1 << " to " << decade * 10 + 10;
    }
    const auto dailyTypes = Lines(DataCsvReader::ImportTypeName), dailyValues = Lines(DataCsvReader::ImportValueName);
    // The same comparison in steps of 30 rows: month 1 covers indices 30 to 59 and is named month
    // 2 in the message.
    for (std::size_t month = 1; month < 12; ++month) {
        EXPECT_GT(HitsOf(dailyTypes, dailyValues, month * 30, 30, LevelBoard::Daily),
                  HitsOf(dailyTypes, dailyValues, (month - 1) * 30, 30, LevelBoard::Daily))
            << "daily levels of month " << month + 1;
    }
}

TEST_F(ShippedLevelsTest, TheBuiltDatabaseHoldsTheDailyResourcesRowForRow) {
    engine::db::SqliteConnection db;
    // Opened read-only, since this is the built file itself and not a copy.
    ASSERT_TRUE(db.Open(BRICKFALL_BUILT_LEVEL_DB, engine::db::SqliteConnection::Mode::ReadOnly)) << db.Error();
    const auto version = engine::Resources::LoadText("Level/LevelDataVersion");
    ASSERT_TRUE(version);
    // The database's user version must equal the number in the version resource; the blanks
    // ParseInt drops include a line end after it.
    EXPECT_EQ(db.UserVersion(), level_text::ParseInt(*version));
    // The direct connection is closed before the same file serves as the shipped source of the
    // database component.
    db.Close();

    auto* database = scene.CreateGameObject("LevelDatabase")->AddComponent<engine::db::SqliteDatabase>();
    database->files.shipped = BRICKFALL_BUILT_LEVEL_DB;
    // The installed path lies in the temporary store folder, so the component's own copy stays
    // apart from the built file.
    database->files.installed = store.folder() / "levels.db";
    DataLevelManager::Instance()->Init(database);
    const std::vector<DataLevel> rows = DataLevelManager::Instance()->GetAllLevelData();
    const auto types = Lines(DataCsvReader::ImportTypeName), values = Lines(DataCsvReader::ImportValueName);
    ASSERT_EQ(rows.size(), 360u);
    ASSERT_EQ(types.size(), 360u);
    ASSERT_EQ(values.size(), 360u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The raw texts are compared, not the decoded floors, so even a difference that decodes to
        // the same cells would fail.
        EXPECT_EQ(rows[i], DataLevel(static_cast<int>(i) + 1, types[i], values[i])) << "row " << i;
    }
    EXPECT_EQ(rows.front().level_id, 1) << "January 1st comes first";
    // With thirty days to a month, December 30th has index 11 * 30 + 29 = 359.
    EXPECT_EQ(rows[359].level_id, 360) << "December 30th is the 360th row";
}

TEST_F(ShippedLevelsTest, TheRootControllerReadsTheOneShotTextAndOpensTheDailyTable) {
    UIControl* control = scene.CreateGameObject("UIControl")->AddComponent<UIControl>();
    // The database component is assigned before InitLevelData runs, and the table is then read
    // through DataLevelManager.
    control->dbLevelManager = level_database::Build(scene);
    control->InitLevelType_100();
    control->InitLevelValue_100();
    control->InitLevelConfig_100();
    EXPECT_EQ(control->mOneShotLevelTypes, Lines("LevelType_100"));
    EXPECT_EQ(control->mOneShotLevelValues, Lines("LevelValue_100"));
    EXPECT_EQ(control->mOneShotLevelConfigs, Lines("LevelConfig_100"));
    EXPECT_EQ(control->mOneShotLevelTypes.size(), 100u);
    control->InitLevelData();
    // The path is the one in the temporary store's folder, so the copy arises during this test.
    EXPECT_TRUE(std::filesystem::exists(store.folder() / "levels.db")) << "the data folder gets its copy";
    EXPECT_EQ(DataLevelManager::Instance()->GetAllLevelData().size(), 360u);
}

TEST_F(ShippedLevelsTest, ADamagedDataFolderCopyStillLeavesTheDailyLevels) {
    // An SQLite file starts with a fixed header text, so 4096 equal bytes are a file that exists
    // but cannot be read as a database.
    const std::string garbage(4096, '\x7f');
    {
        // The inner block closes the stream at its end, so the bytes are on disk before the
        // database is opened.
        std::ofstream out(store.folder() / "levels.db", std::ios::binary);
        out << garbage;
    }
    // Capturing starts before the database is built, so the message is caught whether building or
    // loading logs it.
    engine::LogCapture log;
    UIControl* control = scene.CreateGameObject("UIControl")->AddComponent<UIControl>();
    control->dbLevelManager = level_database::Build(scene);
    control->InitLevelData();
    // The damaged file held no rows, so a full set of 360 shows that it was not used as it stood.
    EXPECT_EQ(DataLevelManager::Instance()->GetAllLevelData().size(), 360u);
    EXPECT_TRUE(log.Contains("kept as ")) << "the damaged copy is kept aside and logged";
}

}  // namespace
