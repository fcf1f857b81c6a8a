/*
 * Splits a text into label and number, then draws the two side by side into a pixel buffer.
 * Prepare must succeed first: it renders the label and works out where the number's pen starts,
 * which Width and Compose then use. The number itself comes from the shared NumberGlyphs set of
 * the same weight and size. A change of label, style or font folder renders the label anew.
 */
#include "engine/render/LabelledNumber.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Font.h"
#include "engine/render/NumberGlyphs.h"

namespace engine {

std::size_t LabelledNumber::NumberStart(std::string_view text) {
    // Scans back from the end over number characters. "Best :  38" stops at 8, where the preceding
    // character is a space, so 8 is returned.
    std::size_t start = text.size();
    while (start > 0 && NumberGlyphs::IsNumber(text.substr(start - 1, 1))) --start;
    const std::string_view number = text.substr(start);
    const bool hasDigit = std::any_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The start == 0 test comes first, as text[start - 1] would read before the text.
    if (start == 0 || !hasDigit || text[start - 1] != ' ') return std::string_view::npos;
    // Markup and line breaks are the full renderer's.
    if (text.find_first_of("<\n") != std::string_view::npos) return std::string_view::npos;
    return start;
}

LabelledNumber::~LabelledNumber() { Release(); }

void LabelledNumber::Release() {
    if (mPicture) SDL_FreeSurface(mPicture);
    mPicture = nullptr;
    mLabel.clear();
}

bool LabelledNumber::Prepare(std::string_view label, bool bold, int pixelSize, std::uint32_t rgb) {
    if (mPicture && mLabel == label && mBold == bold && mPixelSize == pixelSize && mRgb == rgb &&
        mFontGeneration == Font::Generation()) {
        return true;
    }
    // Dropping the picture first means a failure below leaves nothing to match, so the next call
    // tries again.
    Release();
    TTF_Font* font = Font::Get(bold, pixelSize);
    NumberGlyphs* glyphs = NumberGlyphs::Get(bold, pixelSize);
    if (!font || !glyphs) return false;
    mLabel = label;
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, mLabel.c_str(), colour);
    if (!rendered) return false;
    mPicture = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                   ? rendered
                   : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (mPicture != rendered) SDL_FreeSurface(rendered);
    // The whole string's width less the number's is where the font puts the number's pen.
    int whole = 0, height = 0;
    const std::string sample = mLabel + "0";
    if (!mPicture || TTF_SizeUTF8(font, sample.c_str(), &whole, &height) != 0) {
        Release();
        return false;
    }
    // With a whole width of 90 and a 0 of 12 pixels the pen starts at 78.
    mAdvance = whole - glyphs->Width("0");
    mBold = bold;
    mPixelSize = pixelSize;
    mRgb = rgb;
    mFontGeneration = Font::Generation();
    return true;
}

int LabelledNumber::Width(std::string_view number) const {
    const NumberGlyphs* glyphs = NumberGlyphs::Get(mBold, mPixelSize);
    return glyphs ? mAdvance + glyphs->Width(number) : 0;
}

int LabelledNumber::lineHeight() const {
    const NumberGlyphs* glyphs = NumberGlyphs::Get(mBold, mPixelSize);
    return glyphs ? glyphs->lineHeight() : 0;
}

void LabelledNumber::Compose(std::string_view number, void* pixels, int pitch, int width, int height) const {
    NumberGlyphs* glyphs = NumberGlyphs::Get(mBold, mPixelSize);
    if (!pixels || !mPicture || !glyphs || mAdvance >= width) return;
    const int w = std::min(mPicture->w, width), h = std::min(mPicture->h, height);
    for (int y = 0; y < h; ++y) {
        // Rows are copied one at a time because the two pitches may differ, at 4 bytes per pixel.
        std::memcpy(
            static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
            static_cast<const std::uint8_t*>(mPicture->pixels) + static_cast<std::ptrdiff_t>(y) * mPicture->pitch,
            static_cast<std::size_t>(w) * 4);
    }
    // The number goes on top from the pen onwards, with the width cut by mAdvance so it stays
    // within the row.
    glyphs->Compose(number, mRgb, static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(mAdvance) * 4, pitch,
                    width - mAdvance, height);
}

}  // namespace engine
