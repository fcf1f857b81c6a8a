/*
 * Owns one sqlite3_stmt and takes it through SQLite's cycle: bind, Step until Done or Error, read
 * columns while a Row is current, Reset to run again. The database handle is only borrowed, to
 * fetch error messages, and is never closed here. The methods hand mStatement to SQLite without
 * testing it, so callers ask IsValid first.
 */
#include "engine/db/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine::db {

SqliteStatement::~SqliteStatement() {
    if (mStatement) sqlite3_finalize(mStatement);
}

// The source is left with null pointers, so just one of the two objects finalises the statement.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : mDb(std::exchange(other.mDb, nullptr)),
      mStatement(std::exchange(other.mStatement, nullptr)),
      mError(std::move(other.mError)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        if (mStatement) sqlite3_finalize(mStatement);
        mDb = std::exchange(other.mDb, nullptr);
        mStatement = std::exchange(other.mStatement, nullptr);
        mError = std::move(other.mError);
    }
    return *this;
}

// sqlite3_errmsg describes the latest call on the connection, so the message is copied at once,
// before another call can replace it.
bool SqliteStatement::Check(int code, const char* what) {
    if (code == SQLITE_OK) return true;
    mError = std::string(what) + ": " + (mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(code));
    return false;
}

bool SqliteStatement::Bind(int index, std::int64_t value) {
    return Check(sqlite3_bind_int64(mStatement, index, value), "cannot bind an integer");
}

bool SqliteStatement::Bind(int index, double value) {
    return Check(sqlite3_bind_double(mStatement, index, value), "cannot bind a number");
}

bool SqliteStatement::Bind(int index, std::string_view text) {
    // SQLite binds a null pointer as NULL; an empty text must stay an empty text.
    const char* bytes = text.data() ? text.data() : "";
    return Check(sqlite3_bind_text64(mStatement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
                 "cannot bind a text");
}

bool SqliteStatement::BindNull(int index) { return Check(sqlite3_bind_null(mStatement, index), "cannot bind null"); }

// Column values belong to the row just reached and must be read before the next Step or Reset.
SqliteStatement::StepResult SqliteStatement::Step() {
    const int code = sqlite3_step(mStatement);
    if (code == SQLITE_ROW) return StepResult::Row;
    if (code == SQLITE_DONE) return StepResult::Done;
    mError = std::string("cannot run the statement: ") + sqlite3_errmsg(mDb);
    return StepResult::Error;
}

void SqliteStatement::Reset() {
    // This rewinds the statement but keeps its bindings, hence the second call, after which each
    // parameter reads as NULL until bound again. The returned code only repeats the error of the
    // last step, so it is not looked at.
    sqlite3_reset(mStatement);
    sqlite3_clear_bindings(mStatement);
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(mStatement); }

std::string_view SqliteStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(mStatement, column);
    return name ? std::string_view(name) : std::string_view();
}

// Compares exact case from the left, so the first match wins: for SELECT 1 AS x, 2 AS x the answer
// for x is 0.
int SqliteStatement::ColumnIndex(std::string_view name) const {
    for (int i = 0, n = ColumnCount(); i < n; ++i) {
        if (ColumnName(i) == name) return i;
    }
    return -1;
}

bool SqliteStatement::ColumnIsNull(int column) const { return sqlite3_column_type(mStatement, column) == SQLITE_NULL; }

std::int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(mStatement, column); }

// Keeps only the low 32 bits of a larger value: 4294967297 reads as 1. Use ColumnInt64 where that
// can happen.
int SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int(mStatement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(mStatement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The text is asked for before its size, since this call may convert the value to UTF-8 and
    // the byte count must be that of the converted text.
    const unsigned char* text = sqlite3_column_text(mStatement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(mStatement, column)));
}

}  // namespace engine::db
