#include "scene/LevelDatabase.h"

#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/db/SqliteDatabase.h"
#include "engine/store/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace level_database {

fs::path ShippedFile() {
    if (const auto inAssets = engine::Resources::Resolve(kFileName, {})) return *inAssets;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_regular_file(program.parent_path() / kFileName, ec)) return program.parent_path() / kFileName;
    return BRICKFALL_BUILT_LEVEL_DB;
}

engine::db::SqliteDatabase* Build(engine::Scene& scene) {
    auto* database = scene.CreateGameObject("LevelDatabase")->AddComponent<engine::db::SqliteDatabase>();
    database->files.shipped = ShippedFile();
    // The data folder is the preferences store's folder (a test's temporary one, too).
    const fs::path data = engine::PlayerPrefs::IsOpen() ? engine::PlayerPrefs::Store().Folder()
                                                        : fs::path(engine::Application::persistentDataPath);
    database->files.installed = data / kFileName;
    // A run that may not save (another game owns the folder) leaves the folder's copy alone too.
    database->files.writeNothing = engine::PlayerPrefs::IsOpen() && !engine::PlayerPrefs::Store().CanSave();
    database->files.requiredTable = "DataLevel";
    return database;
}

}  // namespace level_database
