// Keeps a file that cannot be used: renames it to "<name>.<label>-YYYYMMDD-HHMMSS" (with "-2", "-3"
// ... when that name is taken) so its bytes survive for a look later and the name is free again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The new name of the file, or none (with the reason in error) when it could neither be renamed nor
// copied away.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label,
                                               std::string* error = nullptr);

}  // namespace engine
