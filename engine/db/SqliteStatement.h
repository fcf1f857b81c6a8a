// One prepared SQLite statement. Values reach the SQL only through bound parameters (numbered from
// 1, as SQLite counts them), never by pasting text into it. Columns are read by index or by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::db {

class SqliteStatement {
public:
    enum class StepResult { Row, Done, Error };

    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : mDb(db), mStatement(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return mStatement != nullptr; }

    // Each returns false (and keeps SQLite's message in Error()) when the value cannot be bound.
    bool Bind(int index, std::int64_t value);
    bool Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    bool Bind(int index, double value);
    bool Bind(int index, std::string_view text);  // copied by SQLite: the view may die afterwards
    bool Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    bool Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    bool BindNull(int index);

    template <class... Args>
    bool BindAll(const Args&... args) {
        int index = 0;
        return (Bind(++index, args) && ...);
    }

    StepResult Step();
    // Ready to run again with new bindings.
    void Reset();

    int ColumnCount() const;
    std::string_view ColumnName(int column) const;
    // The column of that name in the result, or -1.
    int ColumnIndex(std::string_view name) const;
    bool ColumnIsNull(int column) const;
    std::int64_t ColumnInt64(int column) const;
    int ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // The text of the column; an empty string for NULL.
    std::string ColumnText(int column) const;

    const std::string& Error() const { return mError; }

private:
    bool Check(int code, const char* what);

    sqlite3* mDb = nullptr;
    sqlite3_stmt* mStatement = nullptr;
    std::string mError;
};

}  // namespace engine::db
