/*
 * Opens lazily and lends out its own member, which callers must not delete.
 */
#include "engine/db/SqliteDatabase.h"

namespace engine::db {

SqliteConnection* SqliteDatabase::Connection() {
    if (mConnection.IsOpen() || files.Open(mConnection)) return &mConnection;
    return nullptr;
}

}  // namespace engine::db
