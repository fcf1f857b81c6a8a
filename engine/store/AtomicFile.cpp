#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

#include "engine/core/DataFile.h"

namespace engine::AtomicFile {
namespace fs = std::filesystem;

namespace {

std::string TempPrefix(std::string_view fileName) { return std::string(fileName) + ".tmp"; }

// "prefs.json.tmp-<pid>-<count>-<random>": unique within the process by the count, across processes
// by the pid, and across pid reuse by the random part.
std::string TempName(std::string_view fileName) {
    static std::atomic<unsigned> count{0};
    static const unsigned salt = std::random_device{}();
    char tail[64];
    std::snprintf(tail, sizeof tail, "-%d-%u-%08x", static_cast<int>(::getpid()), ++count, salt);
    return TempPrefix(fileName) + tail;
}

// Writes and syncs text into a file that must not exist yet; closes it in every case.
Result WriteExclusive(const fs::path& path, std::string_view text, const char* createStep) {
    DataFile file = DataFile::Open(path, DataFile::Mode::CreateNew);
    if (!file.IsOpen()) return {false, file.Error(), createStep};
    Result result{true, 0, {}};
    if (!file.Write(text)) {
        result = {false, file.Error(), "write"};
    } else if (::fsync(file.Descriptor()) != 0) {
        result = {false, errno, "sync"};
    }
    if (::close(file.Release()) != 0 && result.ok) result = {false, errno, "close"};
    return result;
}

}  // namespace

Result Replace(const fs::path& folder, std::string_view fileName, std::string_view text) {
    fs::path temp;
    Result result;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = folder / TempName(fileName);
        result = WriteExclusive(temp, text, "create the temp file");
        if (result.ok || result.error != EEXIST) break;
    }
    if (!result.ok) {
        if (result.step != "create the temp file") ::unlink(temp.c_str());  // ours, half written
        return result;
    }
    const fs::path target = folder / fileName;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        result = {false, errno, "rename"};
        ::unlink(temp.c_str());
        return result;
    }
    // The rename is durable only once the folder's entry is on disk too; the new file is in place
    // either way, so a failure here is not a failed save.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, 0, {}};
}

void RemoveStaleTemps(const fs::path& folder, std::string_view fileName) {
    const std::string prefix = TempPrefix(fileName);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != prefix && !name.starts_with(prefix + "-")) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

fs::path WriteNew(const fs::path& folder, const std::string& base, std::string_view text) {
    for (int n = 1; n < 100; ++n) {
        const fs::path path = folder / (n == 1 ? base : base + "-" + std::to_string(n));
        const Result result = WriteExclusive(path, text, "create");
        if (result.ok) return path;
        if (result.step != "create") {
            ::unlink(path.c_str());  // ours, half written
            return {};
        }
        if (result.error != EEXIST) return {};
    }
    return {};
}

}  // namespace engine::AtomicFile
