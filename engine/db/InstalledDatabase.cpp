#include "engine/db/InstalledDatabase.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/MoveAside.h"

namespace fs = std::filesystem;

namespace engine::db {
namespace {

// The verdict on one file; problem is filled only when it is not usable.
struct Health {
    bool usable = false;
    std::int32_t version = 0;
    std::string problem;
};

// The most a shipped database is copied up to (the game's is a few hundred KB).
constexpr std::uint64_t kMaxCopyBytes = 64ull * 1024 * 1024;

// The shipped file may be a link into the installation; the copy in the data folder is never one, and
// nothing but a regular file is opened there (SQLite would wait on a FIFO).
Health Examine(SqliteConnection& connection, const fs::path& file, SqliteConnection::Mode mode,
               const std::string& requiredTable, DataFile::Links links = DataFile::Links::Refuse) {
    Health health;
    if (links == DataFile::Links::Refuse) health.problem = DataFile::Refusal(file);
    if (!health.problem.empty()) return health;
    if (!connection.Open(file, mode, links) || !connection.Check()) {
        health.problem = connection.Error();
        connection.Close();
        return health;
    }
    if (!requiredTable.empty() && !connection.HasTable(requiredTable)) {
        health.problem = "no table " + requiredTable;
        connection.Close();
        return health;
    }
    health.version = connection.UserVersion().value_or(0);
    health.usable = true;
    return health;
}

// Copies the shipped file into a new file at partial, which must not exist.
bool CopyInto(const fs::path& shipped, const fs::path& partial, std::string& error) {
    DataFile from = DataFile::Open(shipped, DataFile::Mode::Read, DataFile::Links::Follow);
    if (!from.IsOpen()) {
        error = shipped.string() + ": " + from.Problem();
        return false;
    }
    if (from.Size() > kMaxCopyBytes) {
        error = shipped.string() + " is bigger than the " + std::to_string(kMaxCopyBytes >> 20) + " MB a copy may be";
        return false;
    }
    DataFile to = DataFile::Open(partial, DataFile::Mode::CreateNew);
    if (!to.IsOpen()) {
        error = partial.string() + ": " + to.Problem();
        return false;
    }
    char buffer[64 * 1024];
    for (std::uint64_t copied = 0; copied <= kMaxCopyBytes;) {
        const ssize_t n = ::read(from.Descriptor(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = shipped.string() + ": " + std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        if (!to.Write(std::string_view(buffer, static_cast<std::size_t>(n)))) {
            error = partial.string() + ": " + to.Problem();
            return false;
        }
        copied += static_cast<std::uint64_t>(n);
    }
    error = shipped.string() + " grew past the " + std::to_string(kMaxCopyBytes >> 20) + " MB a copy may be";
    return false;
}

// The copy is written beside its final name, as a new file (whatever was left or put at that name is
// removed first, never written through), and renamed over it. It is not synced: it can always be made
// again from the shipped file, and a copy torn by a power cut fails the check at the next start.
bool CopyShipped(const fs::path& shipped, const fs::path& installed, std::string& error) {
    std::error_code ec;
    fs::create_directories(installed.parent_path(), ec);
    fs::path partial = installed;
    partial += ".partial";
    fs::remove(partial, ec);
    bool copied = CopyInto(shipped, partial, error);
    if (copied) {
        fs::rename(partial, installed, ec);
        if (ec) error = ec.message();
        copied = !ec;
    }
    if (!copied) {
        fs::remove(partial, ec);
        return false;
    }
    // A journal left by the old copy would be rolled back into the new one.
    fs::path journal = installed;
    journal += "-journal";
    fs::remove(journal, ec);
    return true;
}

}  // namespace

bool InstalledDatabase::Open(SqliteConnection& connection) const {
    std::error_code ec;
    SqliteConnection probe;
    const bool haveShipped = !shipped.empty() && fs::is_regular_file(shipped, ec);
    Health shippedHealth;
    if (haveShipped) {
        shippedHealth =
            Examine(probe, shipped, SqliteConnection::Mode::ReadOnly, requiredTable, DataFile::Links::Follow);
        probe.Close();
    }
    if (!shipped.empty() && !shippedHealth.usable) {
        Debug::LogError("the shipped database " + shipped.string() + " is unusable (" +
                        (haveShipped ? shippedHealth.problem : std::string("missing")) + ")");
    }

    if (writeNothing) {
        const std::string table = shippedHealth.usable ? requiredTable : std::string();
        const bool haveCopy = fs::exists(fs::symlink_status(installed, ec));
        const Health copy =
            haveCopy ? Examine(connection, installed, SqliteConnection::Mode::ReadOnly, table) : Health{};
        if (copy.usable && (!shippedHealth.usable || copy.version >= shippedHealth.version)) return true;
        connection.Close();
        if (shippedHealth.usable) {
            return Examine(connection, shipped, SqliteConnection::Mode::ReadOnly, requiredTable,
                           DataFile::Links::Follow)
                .usable;
        }
        Debug::LogError("no level database can be read without writing to " + installed.parent_path().string());
        return false;
    }

    if (fs::exists(fs::symlink_status(installed, ec))) {
        const std::string table = shippedHealth.usable ? requiredTable : std::string();
        const Health copy = Examine(connection, installed, SqliteConnection::Mode::ReadWrite, table);
        if (copy.usable && (!shippedHealth.usable || copy.version >= shippedHealth.version)) return true;
        connection.Close();
        if (copy.usable) {
            Debug::Log("the database " + installed.string() + " (version " + std::to_string(copy.version) +
                       ") is replaced by the shipped version " + std::to_string(shippedHealth.version));
        } else {
            std::string error;
            const auto aside = MoveAside(installed, "damaged", &error);
            Debug::LogWarning("the database " + installed.string() + " is unusable (" + copy.problem + "); " +
                              (aside ? "kept as " + aside->string() : "cannot be kept aside: " + error));
            if (!aside) fs::remove(installed, ec);
        }
    }

    if (shippedHealth.usable) {
        std::string error;
        if (CopyShipped(shipped, installed, error)) {
            const Health copy = Examine(connection, installed, SqliteConnection::Mode::ReadWrite, requiredTable);
            if (copy.usable) return true;
            error = copy.problem;
        }
        Debug::LogError("cannot install the database " + installed.string() + " (" + error +
                        "); reading the shipped one instead");
        return Examine(connection, shipped, SqliteConnection::Mode::ReadOnly, requiredTable, DataFile::Links::Follow)
            .usable;
    }

    // Nothing ships: an empty database of our own, which its users fill or create tables in.
    fs::create_directories(installed.parent_path(), ec);
    if (connection.Open(installed, SqliteConnection::Mode::ReadWriteCreate)) return true;
    Debug::LogError("cannot open the database " + installed.string() + ": " + connection.Error());
    return false;
}

}  // namespace engine::db
