/*
 * Lays out and draws numbers from single glyph pictures instead of rendering whole strings. Get
 * hands out one cached set per weight and size; its constructor reads the advances and kerning,
 * while pictures are rendered when first drawn. Width and Compose both go through Lay, so measured
 * and drawn positions agree. The sets own their pictures and are dropped after a font folder
 * change, so a pointer from Get should not be kept across SetFolder.
 */
#include "engine/render/NumberGlyphs.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/Font.h"

namespace engine {
namespace {

std::int64_t gGlyphsRendered = 0;

std::map<std::pair<bool, int>, std::unique_ptr<NumberGlyphs>>& Sets() {
    static std::map<std::pair<bool, int>, std::unique_ptr<NumberGlyphs>> sets;
    // Sets made from the fonts of another folder are stale.
    static int generation = Font::Generation();
    // The check runs on each access, so stale sets go the first time one is asked for after a
    // folder change.
    if (generation != Font::Generation()) {
        sets.clear();
        generation = Font::Generation();
    }
    return sets;
}

}  // namespace

bool NumberGlyphs::IsNumber(std::string_view text) {
    // Empty text needs its own test, because all_of is true for it.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return Index(c) >= 0; });
}

int NumberGlyphs::Index(char c) {
    const std::size_t at = kCharacters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::int64_t NumberGlyphs::glyphsRendered() { return gGlyphsRendered; }

NumberGlyphs* NumberGlyphs::Get(bool bold, int pixelSize) {
    // The same clamp as in Font::Get, so one font has one set.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& sets = Sets();
    const auto key = std::pair{bold, pixelSize};
    if (auto it = sets.find(key); it != sets.end()) return it->second.get();
    // The constructor uses the font without a null check, so a missing font must stop here. No set
    // is stored, and a later call looks again.
    if (!Font::Get(bold, pixelSize)) return nullptr;
    auto set = std::unique_ptr<NumberGlyphs>(new NumberGlyphs(bold, pixelSize));
    NumberGlyphs* raw = set.get();
    sets.emplace(key, std::move(set));
    return raw;
}

NumberGlyphs::NumberGlyphs(bool bold, int pixelSize) : mBold(bold), mPixelSize(pixelSize) {
    TTF_Font* f = Font::Get(bold, pixelSize);
    mLineHeight = TTF_FontLineSkip(f);
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(f, static_cast<Uint32>(kCharacters[i]), &minx, &maxx, &miny, &maxy, &advance);
        mAdvance[i] = advance;
        for (std::size_t j = 0; j < kCharacters.size(); ++j) {
            // The first index is the left character, the second the right one, as Lay reads it.
            mKerning[i][j] = TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(kCharacters[i]),
                                                            static_cast<Uint32>(kCharacters[j]));
        }
    }
}

NumberGlyphs::~NumberGlyphs() {
    for (SDL_Surface* s : mPicture) {
        if (s) SDL_FreeSurface(s);
    }
}

SDL_Surface* NumberGlyphs::Picture(int index) {
    // A reference to the slot, so the assignment below fills the cache; a failed render leaves it
    // null and is tried again.
    SDL_Surface*& picture = mPicture[static_cast<std::size_t>(index)];
    if (picture) return picture;
    TTF_Font* font = Font::Get(mBold, mPixelSize);
    if (!font) return nullptr;
    // White will do for every colour, since Compose takes just the alpha from the picture.
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(
        font, static_cast<Uint32>(kCharacters[static_cast<std::size_t>(index)]), SDL_Color{255, 255, 255, 255});
    if (!glyph) return nullptr;
    picture = glyph->format->format == SDL_PIXELFORMAT_ARGB8888
                  ? glyph
                  : SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    if (picture != glyph) SDL_FreeSurface(glyph);
    ++gGlyphsRendered;
    return picture;
}

template <class Visit>
int NumberGlyphs::Lay(std::string_view number, Visit visit) const {
    // With advances of 10 and 12 and a kerning of -1 between them, the pens are 0 and 9 and the
    // width is 21.
    int pen = 0;
    int previous = -1;
    for (char c : number) {
        const int i = Index(c);
        // A character outside the set takes no room and leaves previous as it was, so kerning
        // joins its neighbours.
        if (i < 0) continue;
        if (previous >= 0) pen += mKerning[static_cast<std::size_t>(previous)][static_cast<std::size_t>(i)];
        visit(i, pen);
        pen += mAdvance[static_cast<std::size_t>(i)];
        previous = i;
    }
    return pen;
}

int NumberGlyphs::Width(std::string_view number) const {
    return Lay(number, [](int, int) {});
}

void NumberGlyphs::Compose(std::string_view number, std::uint32_t rgb, void* pixels, int pitch, int width, int height) {
    if (!pixels) return;
    const std::uint32_t colour = rgb & 0xFFFFFFu;
    Lay(number, [&](int i, int x0) {
        const SDL_Surface* glyph = Picture(i);
        if (!glyph) return;
        const int w = std::min(glyph->w, width - x0), h = std::min(glyph->h, height);
        for (int y = 0; y < h; ++y) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyph->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * glyph->pitch);
            auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * pitch);
            // A pen left of 0 would write before the row, so those columns are skipped.
            for (int x = std::max(0, -x0); x < w; ++x) {
                const std::uint32_t a = src[x] >> 24;
                if (a == 0) continue;
                std::uint32_t& out = dst[x0 + x];
                // Glyph boxes may overlap a little; coverage adds up as SDL_ttf's does.
                const std::uint32_t under = out >> 24;
                // Two coverages of 128 give 128 + 128 * 127 / 255 = 191; the cap is 255.
                const std::uint32_t sum = under == 0 ? a : std::min<std::uint32_t>(255, a + under * (255 - a) / 255);
                out = (sum << 24) | colour;
            }
        }
    });
}

}  // namespace engine
