// The SQLite layer: values travel only as bound parameters, failures carry SQLite's own message,
// and the content version round-trips.
#include <gtest/gtest.h>

#include <string>

#include "engine/db/SqliteConnection.h"
#include "support/TempFolder.h"

using engine::db::SqliteConnection;
using engine::db::SqliteStatement;

namespace {

struct SqliteConnectionTest : ::testing::Test {
    testsupport::TempFolder folder;
    SqliteConnection db;

    // GoogleTest skips the test body after a fatal failure here, so the tests can rely on an open
    // database with an empty table t.
    void SetUp() override {
        ASSERT_TRUE(db.Open(folder.Path() / "t.db", SqliteConnection::Mode::ReadWriteCreate)) << db.Error();
        ASSERT_TRUE(db.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"));
    }
};

TEST_F(SqliteConnectionTest, BoundTextIsStoredAsGivenEvenWhenItLooksLikeSql) {
    const std::string hostile = "x'); DROP TABLE t; --";
    // The result equals the number of rows inserted. Pasted into the SQL instead of bound, the
    // quote in the text would end the literal and the DROP TABLE would follow.
    EXPECT_EQ(db.Execute("INSERT INTO t (id, name) VALUES (?, ?)", 7, hostile), 1);
    SqliteStatement query = db.Prepare("SELECT name FROM t WHERE id = ?");
    ASSERT_TRUE(query.BindAll(7));
    ASSERT_EQ(query.Step(), SqliteStatement::StepResult::Row);
    EXPECT_EQ(query.ColumnText(0), hostile);
    EXPECT_EQ(query.Step(), SqliteStatement::StepResult::Done);
    EXPECT_TRUE(db.HasTable("t"));
}

TEST_F(SqliteConnectionTest, AnEmptyTextStaysTextAndIsNotNull) {
    // A default string_view has a null data pointer, and SQLite binds NULL when it is handed a
    // null text pointer, so the layer has to treat this case specially.
    ASSERT_TRUE(db.Execute("INSERT INTO t (id, name) VALUES (?, ?)", 1, std::string_view()));
    SqliteStatement query = db.Prepare("SELECT name IS NULL, length(name) FROM t WHERE id = 1");
    ASSERT_EQ(query.Step(), SqliteStatement::StepResult::Row);
    // This column decides the test: a NULL would give 1 here, while its length would also read as
    // 0.
    EXPECT_EQ(query.ColumnInt(0), 0);
    EXPECT_EQ(query.ColumnInt(1), 0);
}

TEST_F(SqliteConnectionTest, FailuresCarrySqlitesMessage) {
    // SQLite looks up table names while compiling, so the error comes from Prepare, before any
    // Step.
    EXPECT_FALSE(db.Prepare("SELECT * FROM missing").IsValid());
    EXPECT_NE(db.Error().find("no such table: missing"), std::string::npos) << db.Error();

    ASSERT_TRUE(db.Execute("INSERT INTO t (id, name) VALUES (?, ?)", 1, "a"));
    // The id 1 is already taken, so the primary key refuses the second row.
    EXPECT_FALSE(db.Execute("INSERT INTO t (id, name) VALUES (?, ?)", 1, "b"));
    EXPECT_NE(db.Error().find("UNIQUE constraint failed"), std::string::npos) << db.Error();

    SqliteConnection none;
    // Read-only mode does not create a missing file.
    EXPECT_FALSE(none.Open(folder.Path() / "absent.db", SqliteConnection::Mode::ReadOnly));
    EXPECT_NE(none.Error().find("unable to open database file"), std::string::npos) << none.Error();
}

TEST_F(SqliteConnectionTest, TheContentVersionRoundTrips) {
    EXPECT_EQ(db.UserVersion(), 0);
    ASSERT_TRUE(db.SetUserVersion(42));
    // Reopening proves that the version is in the file and not just remembered by the connection.
    db.Close();
    ASSERT_TRUE(db.Open(folder.Path() / "t.db", SqliteConnection::Mode::ReadOnly));
    EXPECT_EQ(db.UserVersion(), 42);
    EXPECT_TRUE(db.Check()) << db.Error();
}

}  // namespace
