// The working copy, in the data folder, of a database that ships with the program. The copy is made
// when it is missing, replaced when the shipped file carries a higher content version (SQLite's
// user_version), and when it cannot be opened or is damaged it is moved aside, logged and made again.
// When no copy can be made, the shipped file itself is opened read-only, so the game keeps its data.
#pragma once

#include <filesystem>
#include <string>

#include "engine/db/SqliteConnection.h"

namespace engine::db {

struct InstalledDatabase {
    std::filesystem::path shipped;    // the file built with the program; empty when nothing ships
    std::filesystem::path installed;  // the working copy in the data folder
    std::string requiredTable;        // a copy without this table (when the shipped one has it) is replaced
    // For a run that must not write into the data folder (another game owns it): a current copy is
    // read as it is, and otherwise the shipped file; nothing is made, replaced or moved.
    bool writeNothing = false;

    // Opens the working copy into connection, repairing it first as above. False only when nothing
    // at all could be opened (the reason is logged).
    bool Open(SqliteConnection& connection) const;
};

}  // namespace engine::db
