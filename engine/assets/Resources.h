// Loads the game's data by resource path from the assets folder: "Level/LevelType_100" finds
// assets/Level/LevelType_100.txt (or the exact file name). The folder is found next to the program,
// then in the source tree; `SetRoot` (from --assets-dir) overrides both.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    // The file a resource path names, if it exists; extensions are tried in order when the path has none.
    static std::optional<std::string> Resolve(const std::string& path, std::initializer_list<const char*> extensions = {
                                                                           ".txt", ".json", ".csv", ".bytes"});
    static std::optional<std::string> LoadText(const std::string& path);
    // What one file of the assets may weigh (the biggest the game ships is a few hundred KB).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
    // The bytes of a file of the assets (a path Resolve gave), up to the cap; a refusal is logged.
    static std::optional<std::string> ReadFile(const std::string& file);
    static std::string FullPath(const std::string& relative);  // root + "/" + relative, unchecked
};

}  // namespace engine
