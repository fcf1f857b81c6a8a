// The data folder's copy of the shipped database: made when missing, replaced by a newer shipped
// version, kept when current, and moved aside and made again when damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/db/InstalledDatabase.h"
#include "support/TempFolder.h"

using engine::db::InstalledDatabase;
using engine::db::SqliteConnection;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with a folder of its
// own and with neither database in it.
struct InstalledDatabaseTest : ::testing::Test {
    testsupport::TempFolder folder;
    // Members are initialised in the order they are declared, so folder has to stay above files,
    // whose paths are built from it.
    InstalledDatabase files{folder.Path() / "shipped.db", folder.Path() / "data" / "levels.db", "DataLevel"};

    // A database with the level table, one row naming where it came from, and a content version.
    static void Write(const fs::path& file, int version, const std::string& origin, bool withTable = true) {
        // SQLite creates a missing file but not a missing folder, and the data folder does not
        // exist until something makes it.
        fs::create_directories(file.parent_path());
        SqliteConnection db;
        // A failed ASSERT only leaves this helper. The calling test goes on, so a broken set-up
        // shows up as this failure followed by others.
        ASSERT_TRUE(db.Open(file, SqliteConnection::Mode::ReadWriteCreate)) << db.Error();
        // The other table has the same columns, so a file written without the level table is still
        // a sound database that lacks nothing but the expected name.
        const char* table = withTable ? "CREATE TABLE DataLevel (level_id INTEGER PRIMARY KEY, brick_type TEXT)"
                                      : "CREATE TABLE Other (level_id INTEGER PRIMARY KEY, brick_type TEXT)";
        ASSERT_TRUE(db.Execute(table));
        ASSERT_TRUE(
            db.Execute(withTable ? "INSERT INTO DataLevel VALUES (1, ?)" : "INSERT INTO Other VALUES (1, ?)", origin));
        ASSERT_TRUE(db.SetUserVersion(version));
    }

    // Gives "?" when the table or the row is missing, so a wrong file fails a comparison with a
    // readable value.
    static std::string Origin(SqliteConnection& db) {
        engine::db::SqliteStatement query = db.Prepare("SELECT brick_type FROM DataLevel WHERE level_id = 1");
        if (!query.IsValid() || query.Step() != engine::db::SqliteStatement::StepResult::Row) return "?";
        return query.ColumnText(0);
    }

    // Matches on the start of the name, so whatever follows "damaged-" does not matter. The
    // iterator throws when the data folder does not exist, so call this only once the folder has
    // been made.
    int AsideCount() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path() / "data")) {
            if (entry.path().filename().string().starts_with("levels.db.damaged-")) ++count;
        }
        return count;
    }
};

TEST_F(InstalledDatabaseTest, AMissingCopyIsMadeFromTheShippedFile) {
    Write(files.shipped, 3, "shipped");
    SqliteConnection db;
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(db.File(), files.installed);
    EXPECT_EQ(Origin(db), "shipped");
    // The content version is stored inside the database file, so it has to arrive with the copy.
    EXPECT_EQ(db.UserVersion(), 3);
}

TEST_F(InstalledDatabaseTest, TheCopyIsReplacedOnlyByAHigherShippedVersion) {
    struct Case {
        int shipped, installed;
        const char* expected;
    };
    // Shipped 2 over installed 1 replaces the copy. Equal versions keep it, and so does shipped 1
    // against installed 2: an older shipped file never takes the place of newer content.
    for (const Case c : {Case{2, 1, "shipped"}, Case{2, 2, "installed"}, Case{1, 2, "installed"}}) {
        Write(files.shipped, c.shipped, "shipped");
        Write(files.installed, c.installed, "installed");
        SqliteConnection db;
        ASSERT_TRUE(files.Open(db));
        EXPECT_EQ(Origin(db), c.expected) << "shipped " << c.shipped << ", installed " << c.installed;
        db.Close();
        // Both files must go before the next case, because Write runs a plain CREATE TABLE, which
        // fails where the table already exists.
        fs::remove(files.shipped);
        fs::remove(files.installed);
    }
}

TEST_F(InstalledDatabaseTest, ADamagedCopyIsKeptAsideLoggedAndMadeAgain) {
    Write(files.shipped, 1, "shipped");
    // A run of 'x' lacks the header that every SQLite file begins with, so this cannot be read as
    // a database at all.
    const std::string garbage(8192, 'x');
    fs::create_directories(files.installed.parent_path());
    testsupport::WriteBytes(files.installed, garbage);
    engine::LogCapture log;
    SqliteConnection db;
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "shipped");
    EXPECT_EQ(AsideCount(), 1);
    EXPECT_TRUE(log.Contains("is unusable (")) << "logged";
    for (const auto& entry : fs::directory_iterator(folder.Path() / "data")) {
        if (entry.path().filename().string().starts_with("levels.db.damaged-")) {
            // The file set aside has to hold the damaged bytes unchanged, not a repaired or
            // emptied version.
            EXPECT_EQ(testsupport::ReadBytes(entry.path()), garbage);
        }
    }
}

TEST_F(InstalledDatabaseTest, ATruncatedCopyIsCaughtByTheCheck) {
    Write(files.shipped, 1, "shipped");
    fs::create_directories(files.installed.parent_path());
    // Enough rows for several pages, then half the file cut away.
    {
        // The block ends the connection's life before the file is resized below.
        SqliteConnection big;
        ASSERT_TRUE(big.Open(files.installed, SqliteConnection::Mode::ReadWriteCreate));
        ASSERT_TRUE(big.Execute("CREATE TABLE DataLevel (level_id INTEGER PRIMARY KEY, brick_type TEXT)"));
        // 400 rows of 200 characters make about 80,000 bytes, some twenty pages at SQLite's usual
        // 4096 bytes, so the cut removes whole pages of data.
        for (int i = 1; i <= 400; ++i)
            ASSERT_TRUE(big.Execute("INSERT INTO DataLevel VALUES (?, ?)", i, std::string(200, 'y')));
        // Version 5 is above the shipped 1, so by version alone this copy would be kept. Only
        // finding the damage can lead to the shipped content.
        ASSERT_TRUE(big.SetUserVersion(5));
    }
    // The first half keeps its valid header, so the file still looks like a database from its
    // beginning, unlike the garbage in the test above.
    fs::resize_file(files.installed, fs::file_size(files.installed) / 2);
    SqliteConnection db;
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "shipped");
    EXPECT_EQ(AsideCount(), 1);
}

TEST_F(InstalledDatabaseTest, ACopyWithoutTheTableIsReplaced) {
    Write(files.shipped, 1, "shipped");
    // Both versions are 1, which would normally keep the copy, so the missing table is the only
    // reason to replace it.
    Write(files.installed, 1, "installed", /*withTable=*/false);
    SqliteConnection db;
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "shipped");
}

TEST_F(InstalledDatabaseTest, WithoutAShippedFileTheCopyIsKeptOrAnEmptyOneMade) {
    engine::LogCapture log;
    SqliteConnection db;
    // Neither file exists here, yet opening still succeeds and gives a database without the level
    // table.
    ASSERT_TRUE(files.Open(db));
    EXPECT_TRUE(log.Contains("the shipped database")) << "a missing shipped file is logged";
    EXPECT_FALSE(db.HasTable("DataLevel"));
    db.Close();
    Write(files.installed, 1, "installed");
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "installed");
}

TEST_F(InstalledDatabaseTest, ARunThatMayNotWriteReadsWhatIsThereAndChangesNothing) {
    Write(files.shipped, 2, "shipped");
    // With this flag set and no installed copy, the shipped file itself is what gets read.
    files.writeNothing = true;
    SqliteConnection db;
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "shipped");
    EXPECT_FALSE(fs::exists(files.installed)) << "no copy is made";
    db.Close();

    fs::create_directories(files.installed.parent_path());
    const std::string garbage(4096, 'z');
    testsupport::WriteBytes(files.installed, garbage);
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "shipped");
    EXPECT_EQ(testsupport::ReadBytes(files.installed), garbage) << "a damaged copy is left where it is";
    EXPECT_EQ(AsideCount(), 0);
    db.Close();

    // Write could not create a table in a file of garbage, so that file is removed first.
    fs::remove(files.installed);
    Write(files.installed, 2, "installed");
    ASSERT_TRUE(files.Open(db));
    EXPECT_EQ(Origin(db), "installed") << "a current copy is read";
    // Row 2 does not clash with the existing row 1, so the insert can fail only because the
    // connection is read-only.
    EXPECT_FALSE(db.Execute("INSERT INTO DataLevel VALUES (?, ?)", 2, "x")) << "and only read";
}

}  // namespace
