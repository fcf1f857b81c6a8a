// The scene's handle on one database: a component that knows its working file in the data folder
// and the file shipped with the program (see InstalledDatabase), opens the connection at its first
// use and closes it when asked or when its object goes.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/db/InstalledDatabase.h"
#include "engine/db/SqliteConnection.h"

namespace engine::db {

class SqliteDatabase : public Component {
public:
    InstalledDatabase files;  // set up with the scene

    // The open connection; the first call installs and opens the file. None when nothing could be
    // opened (logged); a later call tries again.
    SqliteConnection* Connection();
    void Close() { mConnection.Close(); }
    bool IsOpen() const { return mConnection.IsOpen(); }

    void OnDestroy() override { Close(); }

private:
    SqliteConnection mConnection;
};

}  // namespace engine::db
