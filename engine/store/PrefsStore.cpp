#include "engine/store/PrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// "20261223-174501" in local time, the moment a bad file is moved aside.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Length of the well-formed UTF-8 sequence at text[i] (RFC 3629, what the JSON reader accepts), 0 if none.
size_t Utf8Length(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    auto tail = [&](size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
    const unsigned c = byte(0);
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return byte(1) >= lo && byte(1) <= hi && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return byte(1) >= lo && byte(1) <= hi && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

// Appends text as a JSON string. Written by hand because the store's values are whole records and a
// flush happens on every change: runs of plain bytes are copied in one go. Bytes that are not UTF-8
// become U+FFFD, since the reader would refuse the file otherwise.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
            ++i;
        }
        out.append(text.data() + start, i - start);
        if (i == text.size()) break;

        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(text, i);
            if (length > 0) {
                out.append(text.data() + i, length);
                i += length;
            } else {
                out.append("\xEF\xBF\xBD");
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            default:
                out.append("\\u00");
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
        }
        ++i;
    }
    out.push_back('"');
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

PrefsStore::PrefsStore(fs::path folder) : mFolder(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(mFolder, ec);
    if (ec) Debug::LogWarning("PrefsStore: cannot create folder " + mFolder.string() + ": " + ec.message());
    // A temp file left by a crash mid-flush is an unfinished write of a store that never replaced ours.
    fs::remove(mFolder / (std::string(kFileName) + ".tmp"), ec);
    Load();
}

void PrefsStore::Load() {
    const fs::path path = FilePath();
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return;
    if (ec) {
        MoveAside("cannot stat: " + ec.message());
        return;
    }
    if (!fs::is_regular_file(status)) {
        MoveAside("not a regular file");
        return;
    }

    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
        MoveAside("cannot read: " + ErrnoText(errno));
        return;
    }
    const std::string text = buffer.str();

    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        MoveAside("not valid JSON");
        return;
    }
    if (!root.is_object()) {
        MoveAside("not a JSON object");
        return;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            MoveAside("value of key \"" + key + "\" is not a string");
            return;
        }
        values.emplace(key, value.get<std::string>());
    }
    mValues = std::move(values);
}

void PrefsStore::MoveAside(const std::string& reason) {
    const fs::path path = FilePath();
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);

    fs::rename(path, aside, ec);
    if (ec) {
        // Keep the bytes even if the folder refuses a rename; the next flush would overwrite them.
        std::error_code copyError;
        fs::copy_file(path, aside, copyError);
        if (copyError) {
            Debug::LogError("PrefsStore: " + path.string() + " is unusable (" + reason +
                            ") and could not be kept aside: " + ec.message());
            return;
        }
    }
    Debug::LogWarning("PrefsStore: " + path.string() + " is unusable (" + reason + "); moved to " + aside.string() +
                      ", starting with an empty store");
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = mValues.find(key);
    return it != mValues.end() ? it->second : std::string(fallback);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        mValues.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
    mDirty = true;
}

bool PrefsStore::HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = mValues.find(key);
    if (it == mValues.end()) return;
    mValues.erase(it);
    mDirty = true;
}

void PrefsStore::DeleteAll() {
    if (mValues.empty()) return;
    mValues.clear();
    mDirty = true;
}

std::string PrefsStore::ToText() const {
    size_t size = 4;
    for (const auto& [key, value] : mValues) size += key.size() + value.size() + 8;
    std::string text;
    text.reserve(size + size / 8);
    text.push_back('{');
    bool first = true;
    for (const auto& [key, value] : mValues) {
        text.append(first ? "\n  " : ",\n  ");
        first = false;
        AppendJsonString(text, key);
        text.append(": ");
        AppendJsonString(text, value);
    }
    text.append(first ? "}\n" : "\n}\n");
    return text;
}

bool PrefsStore::Flush() {
    const fs::path target = FilePath();
    const fs::path temp = mFolder / (std::string(kFileName) + ".tmp");
    const std::string text = ToText();

    std::error_code ec;
    fs::create_directories(mFolder, ec);  // the folder may have been removed under us

    auto fail = [&](const std::string& what, int error) {
        Debug::LogError("PrefsStore: cannot save " + target.string() + ": " + what + ": " + ErrnoText(error));
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    };

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create " + temp.string(), errno);
    if (!WriteAll(fd, text)) {
        int error = errno;
        ::close(fd);
        return fail("write", error);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        return fail("sync", error);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno);

    // The rename is durable only once the folder's entry is on disk too.
    int dir = ::open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) {
        Debug::LogWarning("PrefsStore: saved " + target.string() +
                          " but could not sync its folder: " + ErrnoText(errno));
    }
    if (dir >= 0) ::close(dir);

    mDirty = false;
    return true;
}

}  // namespace engine
