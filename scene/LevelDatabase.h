// The level database of the scene: the root controller's `dbLevelManager`, a working copy in the data
// folder of the database built with the program. The built file is looked for in the assets folder
// (an installed game, or --assets-dir), then beside the program, then where this build wrote it.
#pragma once

#include <filesystem>

namespace engine {
class Scene;
namespace db {
class SqliteDatabase;
}
}  // namespace engine

namespace level_database {

constexpr const char* kFileName = "levels.db";

std::filesystem::path ShippedFile();
engine::db::SqliteDatabase* Build(engine::Scene& scene);

}  // namespace level_database
