// Keeping a file that cannot be used: it is renamed to "<name>.<label>-YYYYMMDD-HHMMSS" (with "-2",
// "-3" ... when that name is taken), so its bytes survive for a look later and the name is free again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "20261223-174501" in local time: the moment a bad file is set aside.
std::string AsideTimestamp();

// "<file>.<label>-<timestamp>", or that name with "-2", "-3" ... when it is taken.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view label);

// The file's new name, or none (with the reason in error) when it could not be renamed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label,
                                               std::string* error = nullptr);

}  // namespace engine
