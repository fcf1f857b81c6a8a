// The glyphs numbers are made of (digits, "x" and the signs "+" and "-"), rendered once per font
// weight and pixel size and kept for the whole run, with their advances and kerning. A number is
// laid out exactly as SDL_ttf lays out the same string (pen advances plus kerning, each glyph's
// picture at its pen position), so composing it from these glyphs gives the picture a full render
// would, without rendering text or allocating while the number changes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct SDL_Surface;

namespace engine {

class NumberGlyphs {
public:
    static constexpr std::string_view kCharacters = "0123456789x+-";

    // Whether a text is made of number glyphs only (and is not empty).
    static bool IsNumber(std::string_view text);
    // The glyph set of a weight and size, made at its first use; null when the font cannot be opened.
    static NumberGlyphs* Get(bool bold, int pixelSize);
    // How many glyph pictures were rendered so far, over every set.
    static std::int64_t glyphsRendered();

    ~NumberGlyphs();
    NumberGlyphs(const NumberGlyphs&) = delete;
    NumberGlyphs& operator=(const NumberGlyphs&) = delete;

    // The size of a number's block in pixels: the pen width and one line.
    int Width(std::string_view number) const;
    int lineHeight() const { return mLineHeight; }
    // Draws the number in a colour into ARGB pixels (a locked texture) at (0, 0), over transparent
    // pixels that the caller cleared. Straight alpha, as SDL_ttf's blended rendering gives it.
    void Compose(std::string_view number, std::uint32_t rgb, void* pixels, int pitch, int width, int height);

private:
    NumberGlyphs(bool bold, int pixelSize);
    static int Index(char c);
    SDL_Surface* Picture(int index);
    // Walks the number's glyphs, calling visit(glyph, pen x) for each; returns the pen's end.
    template <class Visit>
    int Lay(std::string_view number, Visit visit) const;

    bool mBold;
    int mPixelSize;
    int mLineHeight = 0;
    std::array<int, kCharacters.size()> mAdvance{};
    std::array<std::array<int, kCharacters.size()>, kCharacters.size()> mKerning{};
    std::array<SDL_Surface*, kCharacters.size()> mPicture{};
};

}  // namespace engine
