// A text made of a fixed label and a number after it ("Best :  38"): the label rendered once, the
// number composed behind it from the glyphs numbers are made of, laid out where a full render of
// the whole string puts them, so a changing number renders no text and allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class LabelledNumber {
public:
    // Where the number of such a text begins: after a label that ends in a space, a number (of
    // number glyphs only, with a digit) to the end. npos for any other text, and for a bare number.
    static std::size_t NumberStart(std::string_view text);

    LabelledNumber() = default;
    ~LabelledNumber();
    LabelledNumber(const LabelledNumber&) = delete;
    LabelledNumber& operator=(const LabelledNumber&) = delete;

    // Holds the label at a font weight, pixel size and colour, rendering it when it is not the one
    // held; false when the font or the picture cannot be had.
    bool Prepare(std::string_view label, bool bold, int pixelSize, std::uint32_t rgb);
    // The picture's size in pixels for a number behind the held label: the label's pen advance and
    // the number's, and one line.
    int Width(std::string_view number) const;
    int lineHeight() const;
    // Draws the label and the number into cleared ARGB pixels (a locked texture) at (0, 0).
    void Compose(std::string_view number, void* pixels, int pitch, int width, int height) const;

private:
    void Release();

    std::string mLabel;
    bool mBold = false;
    int mPixelSize = 0;
    std::uint32_t mRgb = 0;
    int mFontGeneration = -1;
    SDL_Surface* mPicture = nullptr;  // the label alone, straight alpha in its colour
    int mAdvance = 0;                 // where the number's pen starts
};

}  // namespace engine
