/*
 * Small helpers for text and URL parsing, hashing, files, pictures and the list of installed
 * packages. Most stand alone, but two groups depend on order or time. Pictures are decoded by
 * coroutines that run on a component, so their callbacks usually arrive after the call has
 * returned. Package lookups search a stored list that GetAllPackages has to fill first. File
 * helpers use error codes instead of exceptions, log what went wrong and return false.
 */
#include "services/Utils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/assets/PictureDecoder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Velmora {
namespace fs = std::filesystem;
using engine::Debug;

namespace {

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The image, url and callback are taken by value, because the coroutine goes on after its caller
// has returned and references to the caller's variables would dangle.
engine::Routine LoadPicture(engine::Scene& scene, engine::Ref<engine::Image> image, std::string url,
                            Callback finCallback) {
    engine::PendingPicture load = engine::PictureDecoder::Of(scene).Decode(
        url.substr(url.find("file://") + std::string("file://").size()), engine::PictureDecoder::Keep::Pixels);
    co_await engine::WaitUntil{[&load] { return load.Done(); }};
    Debug::Log("SetTexture error: " + load.problem() + ", url: " + url);
    // The image may have been destroyed during the wait, so it is looked up again through the Ref.
    // Without pixels the old sprite stays.
    if (engine::Image* shown = image.Get()) {
        if (engine::SurfacePtr pixels = load.TakePixels())
            shown->sprite = engine::Sprite::Create(pixels.release(), url);
    }
    // Runs whether or not the picture loaded, so a caller must not read it as success.
    if (finCallback) finCallback();
}

engine::Routine ProbeRoutine(engine::Scene& scene, std::string path,
                             std::function<void(bool, const std::string&)> done) {
    engine::PendingPicture load =
        engine::PictureDecoder::Of(scene).Decode(std::move(path), engine::PictureDecoder::Keep::Verdict);
    co_await engine::WaitUntil{[&load] { return load.Done(); }};
    // An empty problem text means the picture decoded. The callback is called unchecked, so it
    // must not be empty.
    done(load.problem().empty(), load.problem());
}

}  // namespace

void Utils::ProbePicture(engine::Component* host, const std::string& localPath,
                         std::function<void(bool, const std::string&)> done) {
    // Without a host nothing can run the coroutine, and done is not called.
    if (!host) return;
    host->StartCoroutine(ProbeRoutine(*host->scene(), localPath, std::move(done)));
}

std::int64_t Utils::GetUnixTime() {
    using namespace std::chrono;
    // Whole seconds from the system clock, which can jump when the user changes the time.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Utils::FormatTime(int time) {
    char text[32];
    // Minutes are not wrapped into hours: 65 gives "01:05" and 3725 gives "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", time / 60, time % 60);
    return text;
}

int Utils::ParserInt(const std::string& text, int defVal) {
    // Spaces around the number are skipped first. The cast to unsigned char is needed because
    // isspace is undefined for negative values.
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a minus sign only: a plus is stepped over, but not before another sign.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin == end || text[begin] == '-' || text[begin] == '+') return defVal;
    }
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // The number must use up the whole trimmed text: " +12 " gives 12, while "12a", an empty text
    // or a value too large for int gives defVal.
    return ec == std::errc() && ptr == text.data() + end ? value : defVal;
}

std::optional<std::vector<std::string>> Utils::SplitStr(const std::string& text) {
    // No value tells an empty text apart from a list; Split alone would return one empty entry.
    if (text.empty()) return std::nullopt;
    return Split(text, ',');
}

std::vector<std::pair<std::string, std::string>> Utils::ParseUmengParam(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (text.empty()) return pairs;
    for (const std::string& piece : Split(text, ';')) {
        const std::vector<std::string> parts = Split(piece, '=');
        // Only pieces with exactly one '=' count, so "a=1;b=2;c" gives two pairs and "c" is
        // dropped. Order and repeated keys are kept.
        if (parts.size() == 2) pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

std::string Utils::GetUrlParameter(const std::string& url, const std::string& parameterKey) {
    const std::size_t queryStart = url.find('?');
    if (queryStart == std::string::npos) return "";
    // The query ends before any fragment: in "x?a=1&b=2#t" the length is 9 - 1 - 1 = 7, giving
    // "a=1&b=2". Without a '#', find returns npos, the length becomes huge and substr stops at the
    // end.
    std::string query = url.substr(queryStart + 1, url.find('#', queryStart) - queryStart - 1);
    std::string value;
    for (const std::string& piece : Split(query, '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        // The loop does not stop at a match, so the last of several equal keys wins. The value is
        // returned still escaped, and a missing key gives an empty string.
        if (parts.size() == 2 && parts[0] == parameterKey) value = parts[1];
    }
    return value;
}

std::string Utils::EscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 character of two bytes becomes two escapes. The unsigned
        // type keeps the shift below within 0 to 15; a negative char would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

std::string Utils::UnEscapeURL(const std::string& text) {
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only '%' followed by two hex digits is decoded: "%41" becomes "A", while "100%" and
        // "%zz" pass through unchanged. A '+' also stays a plus.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            plain += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // Skips the two digits; the loop's own step then passes the '%'.
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string Utils::Md5Sum(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Debug::LogError("Md5Sum: the digest failed");
        return "";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Each byte gives two digits, high half first, so the 16 bytes of MD5 become 32 lower-case
    // characters.
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::string Utils::GetDataPath() { return engine::Application::persistentDataPath; }

bool Utils::CreateFolder(const std::string& path) {
    std::error_code ec;
    // An existing folder counts as success. Otherwise missing parent folders are created too.
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec) Debug::LogError("CreateFolder " + path + ": " + ec.message());
    return !ec;
}

bool Utils::CreateFile(const std::string& filePath, const std::string& bytes) {
    const std::size_t slash = filePath.rfind('/');
    // The parent folder is created first, as ofstream does not do it. A bare name or a file
    // directly under "/" has no folder to create.
    if (slash != std::string::npos && slash > 0 && !CreateFolder(filePath.substr(0, slash))) return false;
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check because closing flushes the buffer, and a full disk may show only
    // then.
    out.close();
    if (!out) Debug::LogError("CreateFile " + filePath + ": cannot write the file");
    return static_cast<bool>(out);
}

bool Utils::isFileExists(const std::string& path) {
    std::error_code ec;
    // Folders and paths that cannot be read give false as well.
    return fs::is_regular_file(path, ec);
}

bool Utils::DeleteFile(const std::string& fileName) {
    std::error_code ec;
    // A missing file counts as deleted, so repeated calls succeed.
    if (!isFileExists(fileName)) return true;
    fs::remove(fileName, ec);
    if (ec) Debug::LogError("DeleteFile " + fileName + ": " + ec.message());
    return !ec;
}

bool Utils::CopyFile(const std::string& fromPath, const std::string& toPath) {
    std::error_code ec;
    // With the none option an existing target is an error and is not overwritten. Callers who want
    // to replace it must call DeleteFile first.
    fs::copy_file(fromPath, toPath, fs::copy_options::none, ec);
    if (ec) Debug::LogError("CopyFile " + fromPath + " to " + toPath + ": " + ec.message());
    return !ec;
}

void Utils::SetTexture(engine::Image* rawImage, const std::string& textureLocalUrl, Callback finCallback,
                       engine::Component* host) {
    const std::string url =
        textureLocalUrl.find("file:///") != std::string::npos ? textureLocalUrl : "file:///" + textureLocalUrl;
    if (!rawImage) {
        Debug::LogWarning("SetTexture: no image for " + url);
        // The callback still runs, here before SetTexture returns, so callers waiting on it are
        // not left hanging.
        if (finCallback) finCallback();
        return;
    }
    // The coroutine belongs to the host if one is given, otherwise to the image itself.
    engine::Component* runner = host ? host : rawImage;
    runner->StartCoroutine(
        LoadPicture(*runner->scene(), engine::Ref<engine::Image>(rawImage), url, std::move(finCallback)));
}

const std::vector<std::string>& Utils::GetAllPackages() {
    // Reads the device settings afresh on each call and overwrites the stored list, so a reference
    // returned earlier shows the new contents.
    allInstalledPackages = engine::DeviceSettings::Current().installedPackages;
    return allInstalledPackages;
}

bool Utils::IsPackageInstalled(const std::string& packageName) {
    // Searches the list as GetAllPackages last stored it, by exact name.
    return std::find(allInstalledPackages.begin(), allInstalledPackages.end(), packageName) !=
           allInstalledPackages.end();
}

std::map<std::string, std::string> Utils::CreateJavaMapFromString(const std::string& key, const std::string& val) {
    return {{key, val}};
}

}  // namespace Velmora
