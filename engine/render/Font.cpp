/*
 * Opens fonts on demand and keeps them in a cache keyed by weight and pixel size. The cache owns
 * the fonts, so callers must not close them, and a pointer from Get is dead after SetFolder.
 * SetFolder also raises the generation, by which other caches notice the change.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

// Open fonts, closed at exit so the font library's memory goes back with them.
struct OpenFonts {
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    // Fonts are closed before the library quits, since TTF_CloseFont needs it still running.
    ~OpenFonts() {
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        if (TTF_WasInit()) TTF_Quit();
    }
};

std::map<std::pair<bool, int>, TTF_Font*>& Fonts() {
    static OpenFonts open;
    return open.fonts;
}

int gGeneration = 0;

void WarnOnce(const std::string& line) {
    static std::set<std::string> said;
    if (said.insert(line).second) Debug::LogWarning(line);
}

}  // namespace

void Font::SetFolder(const std::string& folder) {
    FolderOverride() = folder;
    for (auto& [key, font] : Fonts()) {
        if (font) TTF_CloseFont(font);
    }
    Fonts().clear();
    ++gGeneration;
}

int Font::Generation() { return gGeneration; }

std::string Font::Folder() {
    if (!FolderOverride().empty()) return FolderOverride();
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("BRICKFALL_FONT_DIR"); env && *env) return env;
    return kDefaultFolder;
}

std::string Font::FilePath(bool bold) {
    const std::string folder = Folder();
    std::error_code ec;
    if (bold) {
        const std::string b = folder + "/DejaVuSans-Bold.ttf";
        // The error code overload reports no file instead of throwing; a missing bold file falls
        // back to the regular one.
        if (std::filesystem::is_regular_file(b, ec)) return b;
    }
    return folder + "/DejaVuSans.ttf";
}

TTF_Font* Font::Get(bool bold, int pixelSize) {
    // Clamped before the key is made, so sizes 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& fonts = Fonts();
    const auto key = std::pair{bold, pixelSize};
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        WarnOnce(std::string("cannot start the font library: ") + TTF_GetError() + " (text is not drawn)");
        // The failure is cached too, so later calls return null at once until SetFolder clears the
        // map.
        fonts[key] = nullptr;
        return nullptr;
    }
    const std::string path = FilePath(bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) WarnOnce("cannot open the font " + path + ": " + TTF_GetError() + " (text is not drawn)");
    fonts[key] = font;
    return font;
}

}  // namespace engine
