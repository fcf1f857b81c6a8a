// Small shared helpers of the services and the ad layer: time stamps, random numbers, lenient
// parsing, MD5, files in the data folder, the installed apps, and loading a local picture into an
// image. Failures are logged and reported as false or an empty result; nothing throws.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Callback.h"
#include "engine/core/Random.h"

namespace engine {
class Component;
class Image;
}  // namespace engine

namespace Velmora {

class Utils {
public:
    // Names of the installed apps, as of the last GetAllPackages.
    static inline std::vector<std::string> allInstalledPackages;

    // A uniform integer in [0, max).
    static int GetRandomInt(int max) { return engine::Random::Range(0, max); }
    // In-place shuffle, swapping from the back; a list of one draws no number.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(GetRandomInt(static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t GetUnixTime();
    static std::int64_t GetTimeStamp() { return GetUnixTime(); }
    // Seconds as "MM:SS", each part at least two digits (75 gives "01:15").
    static std::string FormatTime(int time);

    // A decimal integer (blanks around it and a sign allowed), else defVal.
    static int ParserInt(const std::string& text, int defVal);
    // None for an empty text, else its parts between commas.
    static std::optional<std::vector<std::string>> SplitStr(const std::string& text);
    // "a=1;b=2" as pairs; pieces that are not exactly key=value are left out.
    static std::vector<std::pair<std::string, std::string>> ParseUmengParam(const std::string& text);
    // The value of the last query piece key=value of the link whose key matches; "" when none.
    static std::string GetUrlParameter(const std::string& url, const std::string& parameterKey);

    // Percent-encodes every byte but the unreserved ones (letters, digits, "-", "_", ".", "~").
    static std::string EscapeURL(const std::string& text);
    // Decodes "%XX" sequences; a "%" that starts none is kept as it is.
    static std::string UnEscapeURL(const std::string& text);

    // MD5 of the text's bytes, 32 lower-case hex digits.
    static std::string Md5Sum(const std::string& text);

    static std::string GetDataPath();
    static bool CreateFolder(const std::string& path);
    // Creates the folder part of the path, then writes the bytes over any file there.
    static bool CreateFile(const std::string& filePath, const std::string& bytes);
    static bool isFileExists(const std::string& path);
    static bool DeleteFile(const std::string& fileName);
    // Fails (and leaves both files alone) when the target exists.
    static bool CopyFile(const std::string& fromPath, const std::string& toPath);

    // Loads the picture at a local path or file:/// link on the scene's picture decoder (which checks
    // its header against the decoder's limits first), checks once a frame until it is in, shows it in
    // the image if it loaded, and runs finCallback in every case. The
    // image hosts the loading routine (or host, when given: a hidden image cannot), so nothing runs
    // if the host goes first.
    static void SetTexture(engine::Image* rawImage, const std::string& textureLocalUrl, Callback finCallback = {},
                           engine::Component* host = nullptr);

    // Decodes the picture at a local path on the scene's picture decoder and reports on the frame
    // thread whether it is one the game takes (with the reason when not: its header refused, or its
    // bytes not decoding). The host runs the wait: nothing is reported if it goes first.
    static void ProbePicture(engine::Component* host, const std::string& localPath,
                             std::function<void(bool isPicture, const std::string& error)> done);

    // The device's installed apps (on the desktop, the "packages" of the device settings).
    static const std::vector<std::string>& GetAllPackages();
    // False until GetAllPackages has run.
    static bool IsPackageInstalled(const std::string& packageName);

    // The one-entry string map that a three-part analytics event carries.
    static std::map<std::string, std::string> CreateJavaMapFromString(const std::string& key, const std::string& val);
};

}  // namespace Velmora
