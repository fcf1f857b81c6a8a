#include "engine/core/MoveAside.h"

#include <ctime>

namespace fs = std::filesystem;

namespace engine {
namespace {

// "20261223-174501" in local time.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view label, std::string* error) {
    const std::string base = file.string() + "." + std::string(label) + "-" + Timestamp();
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (!ec) return aside;
    // A folder that refuses the rename may still let us keep a copy and clear the name.
    std::error_code copyError;
    fs::copy_file(file, aside, copyError);
    if (!copyError) {
        fs::remove(file, copyError);
        if (!copyError) return aside;
    }
    if (error) *error = ec.message();
    return std::nullopt;
}

}  // namespace engine
