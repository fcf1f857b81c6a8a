// The game's fonts: DejaVu Sans and DejaVu Sans Bold (Debian's fonts-dejavu-core), found at run time
// in the folder BRICKFALL_FONT_DIR names, else /usr/share/fonts/truetype/dejavu, or wherever
// SetFolder points. Opened fonts are cached by weight and pixel size. A font that cannot be found is
// logged once and Get returns null: text is then skipped, never a crash.
#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";

    // Closes every open font; what was made from them (number glyphs) is made again.
    static void SetFolder(const std::string& folder);
    // Counts the folder changes, so caches built from the fonts know when they are stale.
    static int Generation();
    static std::string Folder();
    static std::string FilePath(bool bold);
    // The font at a pixel size (clamped to 1..512), or null when no font file can be opened.
    static TTF_Font* Get(bool bold, int pixelSize);
};

}  // namespace engine
