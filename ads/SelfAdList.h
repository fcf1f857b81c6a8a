// The maker's campaign list as the asset server sends it, read strictly: a JSON object whose "icon"
// (texts "file,priority,package") and "app" (one object per promoted app) members are checked member
// by member. A missing or mistyped member counts as empty, an entry of the wrong type or with an
// unusable file name is skipped, and each such choice leaves a note for the log. Counts and text
// lengths are capped, so a hostile list costs bounded memory. Only a text that is not a JSON object
// at all (or nests deeper than JsonDepth::kMaxDepth) is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SelfAdList {
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxIcons = 64;
    static constexpr std::size_t kMaxApps = 32;
    static constexpr std::size_t kMaxPictures = 8;  // per app
    static constexpr std::size_t kMaxTextBytes = 1024;
    static constexpr std::size_t kMaxFileNameBytes = 128;

    // One "icon" entry: the file under the icon folder, its priority (1 when missing or not a whole
    // number) and the package id of the app it belongs to ("" when missing).
    struct Icon {
        std::string file;
        int priority = 1;
        std::string packageId;
    };
    // One "portrait_pic" entry: the file under the picture folder and its priority (1 when missing).
    struct Picture {
        std::string file;
        int priority = 1;
    };
    struct App {
        std::string id, url, title, desc;
        int priority = 0;
        int reward = 0;
        std::vector<Picture> portraitPics;
        // "lanscape_pic" is accepted and counted, never downloaded.
        std::size_t landscapePics = 0;
    };

    std::vector<Icon> icons;
    std::vector<App> apps;

    // The list, or none when the text is empty, too long, not JSON or not an object. Notes say what
    // was skipped or defaulted, one line each.
    static std::optional<SelfAdList> Parse(std::string_view text, std::vector<std::string>* notes = nullptr);
    // A file name the folders may be joined with: letters, digits, '.', '_' and '-', no "..", not empty.
    static bool IsFileName(std::string_view name);
};
