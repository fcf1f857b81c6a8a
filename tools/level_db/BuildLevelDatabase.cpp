// Builds the level database that ships with the game from the daily level resources, through the
// game's own level import, so the shipped rows are exactly what the game would import itself.
//     build_level_db ASSETS_FOLDER OUT_FILE
// Writes OUT_FILE whole or not at all, and stamps it with the content version of the level data.
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/db/SqliteDatabase.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataLevelManager.h"
#include "game/data/LevelText.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& why) {
    std::cerr << "build_level_db: " << why << "\n";
    return 1;
}

// The import runs over a preferences store of its own, thrown away afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "bf-leveldb-XXXXXX").string();
        if (::mkdtemp(pattern.data())) mPath = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!mPath.empty()) fs::remove_all(mPath, ec);
    }
    const fs::path& Path() const { return mPath; }

private:
    fs::path mPath;
};

int Build(const fs::path& assets, const fs::path& out) {
    engine::Resources::SetRoot(assets.string());
    const std::optional<std::string> versionText = engine::Resources::LoadText("Level/LevelDataVersion");
    const std::optional<std::int32_t> version = versionText ? level_text::ParseInt(*versionText) : std::nullopt;
    if (!version) return Fail("no content version in " + (assets / "Level/LevelDataVersion.txt").string());

    ScratchFolder scratch;
    if (scratch.Path().empty()) return Fail("no scratch folder");
    engine::PlayerPrefs::Open(scratch.Path());
    fs::path partial = out;
    partial += ".partial";
    std::error_code ec;
    fs::remove(partial, ec);

    std::size_t rows = 0;
    {
        engine::Scene scene;
        auto* database = scene.CreateGameObject("LevelDatabase")->AddComponent<engine::db::SqliteDatabase>();
        database->files.installed = partial;
        engine::db::SqliteConnection* connection = database->Connection();
        if (!connection) return Fail("cannot create " + partial.string());
        // A file made in one go and renamed into place needs no journal or syncing.
        connection->Execute("PRAGMA journal_mode = OFF");
        connection->Execute("PRAGMA synchronous = OFF");
        DataLevelManager::Instance()->Init(database);
        DataCsvReader::Instance()->CheckInsertTable();
        const std::vector<DataLevel> levels = DataLevelManager::Instance()->GetAllLevelData();
        const std::size_t expected =
            DataCsvReader::Instance()->ReadResourceLevelToString(DataCsvReader::ImportConfigName).size();
        if (levels.empty() || levels.size() != expected) {
            return Fail("the import wrote " + std::to_string(levels.size()) + " rows of " + std::to_string(expected));
        }
        if (!connection->SetUserVersion(*version)) return Fail(connection->Error());
        rows = levels.size();
        database->Close();
    }
    engine::PlayerPrefs::Close();
    fs::rename(partial, out, ec);
    if (ec) return Fail("cannot write " + out.string() + ": " + ec.message());
    std::cout << "build_level_db: " << out.string() << ": " << rows << " levels, version " << *version << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: build_level_db ASSETS_FOLDER OUT_FILE");
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    return Build(argv[1], argv[2]);
}
