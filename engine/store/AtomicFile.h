// Whole-file replacement that a crash cannot tear: the text goes to a temp file of a name no other
// writer uses (created exclusively), is synced, and is renamed over the target; then the folder is
// synced so the rename itself is durable. Also finds the temp files such writes leave when killed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

struct Result {
    bool ok = false;
    int error = 0;     // errno of the step that failed
    std::string step;  // what failed: "create the temp file", "write", "sync", "rename"...
};

Result Replace(const std::filesystem::path& folder, std::string_view fileName, std::string_view text);

// Removes the temp files of earlier writes of fileName in folder (regular files only). Only the owner
// of the folder may call it: another live writer's temp file looks just the same.
void RemoveStaleTemps(const std::filesystem::path& folder, std::string_view fileName);

// Writes text to a new file named base, or base-2, base-3... if taken; never replaces a file.
// Returns the path written, empty on failure.
std::filesystem::path WriteNew(const std::filesystem::path& folder, const std::string& base, std::string_view text);

}  // namespace engine::AtomicFile
