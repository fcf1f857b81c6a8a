/*
 * Turns resource paths into files under one process-wide root folder and reads them whole. The
 * root stays empty until SetRoot fills it or the first call of Root searches for a default.
 * LoadText resolves the path, then hands the file to ReadFile; when either step fails, a warning
 * is logged and nullopt comes back.
 */
#include "engine/assets/Resources.h"

#include <filesystem>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string& RootStorage() {
    static std::string root;
    return root;
}

std::string FindDefaultRoot() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For a program at /usr/bin/x this tries /usr/bin/assets, then
        // /usr/share/brickfall/assets.
        for (const fs::path& candidate :
             {exe.parent_path() / "assets", exe.parent_path() / "../share/brickfall/assets"}) {
            if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
        }
    }
    return BRICKFALL_SOURCE_ASSETS_DIR;
}

}  // namespace

void Resources::SetRoot(const std::string& folder) { RootStorage() = folder; }

const std::string& Resources::Root() {
    // Empty means not chosen yet, so SetRoot("") makes the next call search again.
    if (RootStorage().empty()) RootStorage() = FindDefaultRoot();
    return RootStorage();
}

std::string Resources::FullPath(const std::string& relative) { return Root() + "/" + relative; }

std::optional<std::string> Resources::Resolve(const std::string& path, std::initializer_list<const char*> extensions) {
    std::error_code ec;
    const fs::path base = fs::path(Root()) / path;
    if (fs::is_regular_file(base, ec)) return base.string();
    for (const char* ext : extensions) {
        fs::path candidate = base;
        // Appends to the name itself, so "LevelType_100" becomes "LevelType_100.txt"; the /=
        // operator would start a new path component.
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const auto file = Resolve(path);
    if (!file) {
        Debug::LogWarning("resource not found: " + path);
        return std::nullopt;
    }
    return ReadFile(*file);
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    DataFile::Text read = DataFile::Read(file, kMaxFileBytes, DataFile::Links::Follow);
    if (read.Ok()) return std::move(read.text);
    Debug::LogWarning("resource cannot be read: " + file + " (" +
                      (read.status == DataFile::Text::Status::Missing ? std::string("missing") : read.problem) + ")");
    return std::nullopt;
}

}  // namespace engine
