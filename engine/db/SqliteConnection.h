// One open SQLite database file. Statements are prepared from fixed SQL and take their values as
// bound parameters only; every failure keeps SQLite's own message in Error() and nothing throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DataFile.h"
#include "engine/db/SqliteStatement.h"

struct sqlite3;

namespace engine::db {

class SqliteConnection {
public:
    enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };

    SqliteConnection() = default;
    ~SqliteConnection() { Close(); }
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Closes what was open first. False, with the reason in Error(), when the file cannot be opened.
    // SQLite reads lazily: a damaged file may open and fail only at its first statement (see Check).
    // A link in the file's place is refused unless links says Follow (a file the program ships).
    bool Open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite,
              DataFile::Links links = DataFile::Links::Refuse);
    void Close();
    bool IsOpen() const { return mDb != nullptr; }
    const std::filesystem::path& File() const { return mFile; }

    // An invalid statement (IsValid() false) when the SQL does not compile; the reason is in Error().
    SqliteStatement Prepare(std::string_view sql);

    // Runs one statement to its end with the given values bound in order: the number of rows it
    // changed, or none on failure.
    template <class... Args>
    std::optional<int> Execute(std::string_view sql, const Args&... args) {
        SqliteStatement statement = Prepare(sql);
        if (!statement.IsValid()) return std::nullopt;
        if (!statement.BindAll(args...)) return Fail(statement);
        while (true) {
            const SqliteStatement::StepResult step = statement.Step();
            if (step == SqliteStatement::StepResult::Done) return Changes();
            if (step == SqliteStatement::StepResult::Error) return Fail(statement);
        }
    }

    bool HasTable(std::string_view name);
    // The database's content version (PRAGMA user_version); none when the file cannot be read.
    std::optional<std::int32_t> UserVersion();
    bool SetUserVersion(std::int32_t version);
    // Reads every page of the file (PRAGMA quick_check): false with the first problem in Error().
    bool Check();

    const std::string& Error() const { return mError; }

private:
    int Changes() const;
    std::nullopt_t Fail(const SqliteStatement& statement) {
        mError = statement.Error();
        return std::nullopt;
    }

    sqlite3* mDb = nullptr;
    std::filesystem::path mFile;
    std::string mError;
};

}  // namespace engine::db
