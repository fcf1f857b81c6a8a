/*
 * Builds an unused time-stamped name next to a file and renames the file to it, reporting a failed
 * rename through the return value instead of an exception.
 */
#include "engine/core/MoveAside.h"

#include <ctime>

namespace fs = std::filesystem;

namespace engine {

std::string AsideTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path AsideName(const fs::path& file, std::string_view label) {
    const std::string base = file.string() + "." + std::string(label) + "-" + AsideTimestamp();
    fs::path aside = base;
    std::error_code ec;
    // With an error code given, exists returns false when the check itself fails, which ends the
    // loop instead of repeating it.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view label, std::string* error) {
    const fs::path aside = AsideName(file, label);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (!ec) return aside;
    if (error) *error = ec.message();
    return std::nullopt;
}

}  // namespace engine
