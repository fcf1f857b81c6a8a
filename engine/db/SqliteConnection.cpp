/*
 * Wraps one SQLite handle, from opening it with flags built from the mode and link policy to
 * closing it. Open has to succeed first: the queries here all go through Prepare, which refuses to
 * work on a closed connection. Failures are reported by return value, with the text left in
 * mError. Open clears that text but a later success does not, so read it only right after a
 * failure.
 */
#include "engine/db/SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

namespace engine::db {

// The source is left with a null handle, so its destructor closes nothing and the handle keeps a
// single owner.
SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : mDb(std::exchange(other.mDb, nullptr)), mFile(std::move(other.mFile)), mError(std::move(other.mError)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    // Without this test, assigning a connection to itself would close the very handle it is meant
    // to keep.
    if (this != &other) {
        Close();
        mDb = std::exchange(other.mDb, nullptr);
        mFile = std::move(other.mFile);
        mError = std::move(other.mError);
    }
    return *this;
}

bool SqliteConnection::Open(const std::filesystem::path& file, Mode mode, DataFile::Links links) {
    Close();
    mError.clear();
    // SQLite takes no lock of its own on this connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    if (links == DataFile::Links::Refuse) flags |= SQLITE_OPEN_NOFOLLOW;
    switch (mode) {
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed
        // after the text is copied. It is null when SQLite could not allocate one, and then the
        // code alone gives the text.
        mError = "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close(db);
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    mDb = db;
    mFile = file;
    return true;
}

void SqliteConnection::Close() {
    if (!mDb) return;
    // Every statement is finalised by its owner; close_v2 still waits for any that was not.
    sqlite3_close_v2(mDb);
    mDb = nullptr;
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    if (!mDb) {
        mError = "the database is not open";
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a string_view need not end in a zero byte. Only the first
    // statement in sql is compiled.
    if (sqlite3_prepare_v2(mDb, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        mError = "cannot prepare \"" + std::string(sql) + "\": " + sqlite3_errmsg(mDb);
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(mDb, statement);
}

int SqliteConnection::Changes() const { return sqlite3_changes(mDb); }

bool SqliteConnection::HasTable(std::string_view name) {
    SqliteStatement statement = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!statement.IsValid() || !statement.BindAll(name)) return false;
    const SqliteStatement::StepResult step = statement.Step();
    if (step == SqliteStatement::StepResult::Error) mError = statement.Error();
    return step == SqliteStatement::StepResult::Row;
}

std::optional<std::int32_t> SqliteConnection::UserVersion() {
    SqliteStatement statement = Prepare("PRAGMA user_version");
    if (!statement.IsValid()) return std::nullopt;
    // A database whose version was never set still gives a row, holding 0, so no row means the
    // read failed.
    if (statement.Step() != SqliteStatement::StepResult::Row) {
        mError = statement.Error();
        return std::nullopt;
    }
    return statement.ColumnInt(0);
}

bool SqliteConnection::SetUserVersion(std::int32_t version) {
    // A pragma takes no bound parameters; the value is a typed integer, never outside text.
    return Execute("PRAGMA user_version = " + std::to_string(version)).has_value();
}

bool SqliteConnection::Check() {
    SqliteStatement statement = Prepare("PRAGMA quick_check");
    if (!statement.IsValid()) return false;
    const SqliteStatement::StepResult step = statement.Step();
    if (step != SqliteStatement::StepResult::Row) {
        mError = step == SqliteStatement::StepResult::Error ? statement.Error() : "the check gave no answer";
        return false;
    }
    // A sound file gives the single row "ok"; otherwise each row describes a problem, and only the
    // first is kept.
    const std::string answer = statement.ColumnText(0);
    if (answer != "ok") {
        mError = "damaged: " + answer;
        return false;
    }
    return true;
}

}  // namespace engine::db
