/*
 * Lays text out in lines and draws it into an ARGB surface. ParseRuns splits rich text by size,
 * LayOut wraps the runs into lines of measured pieces, and RasterizeText renders each piece at the
 * place it was given. MeasureText uses the same LayOut, so its size agrees with the surface drawn
 * for the same text and style.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/PixelOps.h"

namespace engine {
namespace {

struct Run {
    std::string text;
    int px;
};

// Splits rich text into runs of one size. Unknown or broken tags stay as text.
std::vector<Run> ParseRuns(const std::string& text, int basePx, float unitsToPixels, bool rich) {
    std::vector<Run> runs;
    // A stack of nested sizes. The base size at the bottom is never popped, so back() always has a
    // value.
    std::vector<int> sizes{basePx};
    std::string current;
    // Must run before the stack changes, because the collected text belongs to the size in force
    // until the tag.
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, sizes.back()});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            if (text.compare(i, 6, "<size=") == 0) {
                const std::size_t close = text.find('>', i);
                float n = 0;
                if (close != std::string::npos) {
                    const char* b = text.data() + i + 6;
                    const char* e = text.data() + close;
                    auto [ptr, ec] = std::from_chars(b, e, n);
                    // The number has to fill the tag up to '>': "<size=12px>" stops at 'p' and
                    // stays as text, as do zero and negative sizes.
                    if (ec == std::errc() && ptr == e && n > 0) {
                        flush();
                        // At 1.5 pixels per unit, "<size=24>" gives 36 pixels. Tiny sizes are
                        // raised to 1.
                        sizes.push_back(std::max(1, static_cast<int>(std::lround(n * unitsToPixels))));
                        i = close + 1;
                        continue;
                    }
                }
            } else if (text.compare(i, 7, "</size>") == 0 && sizes.size() > 1) {
                flush();
                sizes.pop_back();
                i += 7;
                continue;
            }
        }
        // Plain text and rejected tags both end here, one byte at a time. UTF-8 survives this,
        // since '<' never occurs inside a multi-byte character.
        current += text[i++];
    }
    flush();
    return runs;
}

// Text of one size within a line. x counts from the line's left edge, before alignment, and is set
// once wrapping is done.
struct Piece {
    std::string text;
    int px;
    int x = 0, width = 0;
};

// The ascent is the largest among the pieces, which gives mixed sizes a common baseline.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0, height = 0;
};

int Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (font && !s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

struct Block {
    std::vector<Line> lines;
    int width = 0, height = 0;
};

// Breaks the text into lines of sized pieces; an empty block when nothing can be drawn.
Block LayOut(const std::string& text, const TextStyle& style) {
    Block block;
    if (text.empty()) return block;
    const int basePx = std::max(1, static_cast<int>(std::lround(style.fontSize * style.unitsToPixels)));
    if (!Font::Get(style.bold, basePx)) return block;
    const std::vector<Run> runs = ParseRuns(text, basePx, style.unitsToPixels, style.richText);

    std::vector<Line>& lines = block.lines;
    // There is at least one line from here on, so lines.back() is valid in the code below.
    lines.resize(1);
    auto fontOf = [&](int px) { return Font::Get(style.bold, px); };
    auto place = [&](const std::string& token, int px) {
        Line& line = lines.back();
        // Neighbours of one size are joined, so they are measured and rendered as a single string.
        if (!line.pieces.empty() && line.pieces.back().px == px) {
            line.pieces.back().text += token;
        } else {
            line.pieces.push_back({token, px});
        }
    };
    auto lineWidth = [&](const Line& line) {
        int w = 0;
        for (const Piece& p : line.pieces) w += Measure(fontOf(p.px), p.text);
        return w;
    };
    // Ends up as the size of the last run, which gives lines without pieces their height.
    int lastPx = basePx;
    for (const Run& run : runs) {
        lastPx = run.px;
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            // A token: a word with the spaces that follow it.
            std::size_t j = i;
            while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
            while (j < run.text.size() && run.text[j] == ' ') ++j;
            // Never empty: the character at i is not a line break, so one of the two loops has
            // moved j and the outer loop advances.
            const std::string token = run.text.substr(i, j - i);
            i = j;
            // A line that is still empty takes any word, so one wider than wrapWidth stands alone
            // and overflows instead of being split.
            if (style.wrapWidth > 0 && !lines.back().pieces.empty()) {
                // Measured without its trailing spaces, so a word that just fits is not pushed
                // down by the space after it.
                std::string word = token;
                while (!word.empty() && word.back() == ' ') word.pop_back();
                const int w = lineWidth(lines.back()) + Measure(fontOf(run.px), word);
                // Half a pixel of slack absorbs rounding: with a wrapWidth of 99.6 a line of 100
                // pixels stays, and one of 101 breaks.
                if (static_cast<float>(w) > style.wrapWidth + 0.5f) {
                    // Spaces at the end of a wrapped line take no room.
                    Piece& last = lines.back().pieces.back();
                    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
                    lines.emplace_back();
                }
            }
            place(token, run.px);
        }
    }
    int& blockW = block.width;
    int& blockH = block.height;
    for (Line& line : lines) {
        int x = 0;
        for (Piece& p : line.pieces) {
            TTF_Font* f = fontOf(p.px);
            p.x = x;
            p.width = Measure(f, p.text);
            x += p.width;
            if (f) {
                line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                line.height = std::max(line.height, TTF_FontLineSkip(f));
            }
        }
        // A blank line has no piece to give it a height, yet it must still take up room.
        if (line.pieces.empty()) {
            if (TTF_Font* f = fontOf(lastPx)) {
                line.ascent = TTF_FontAscent(f);
                line.height = TTF_FontLineSkip(f);
            }
        }
        line.width = x;
        blockW = std::max(blockW, x);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int h = lines[i].height;
        // Spacing applies between lines, not after the last: two lines of height 20 at spacing 1.5
        // make 30 + 20 = 50.
        blockH += i + 1 < lines.size() ? static_cast<int>(std::lround(static_cast<float>(h) * style.lineSpacing)) : h;
    }
    return block;
}

}  // namespace

Vector2 MeasureText(const std::string& text, const TextStyle& style) {
    const Block block = LayOut(text, style);
    return {static_cast<float>(block.width), static_cast<float>(block.height)};
}

// The caller receives the surface and has to free it. With nothing to draw, or no surface to draw
// on, the default result is returned.
RasterizedText RasterizeText(const std::string& text, const TextStyle& style) {
    RasterizedText out;
    const Block block = LayOut(text, style);
    const std::vector<Line>& lines = block.lines;
    const int blockW = block.width, blockH = block.height;
    auto fontOf = [&](int px) { return Font::Get(style.bold, px); };
    if (blockW <= 0 || blockH <= 0) return out;
    SDL_Surface* surface = CreateArgbSurface(blockW, blockH);
    if (!surface) return out;
    // Opaque on purpose of the blend: the style's own alpha is not applied here, so a caller that
    // wants it must do so when drawing.
    const SDL_Color fg{Color::ToByte(style.color.r), Color::ToByte(style.color.g), Color::ToByte(style.color.b), 255};
    int y = 0;
    for (const Line& line : lines) {
        // In a block of 100 a line of 60 starts at 0, 20 or 40 for left, centre or right.
        const int offset = style.align == HorizontalAlign::Left     ? 0
                           : style.align == HorizontalAlign::Center ? (blockW - line.width) / 2
                                                                    : blockW - line.width;
        for (const Piece& p : line.pieces) {
            TTF_Font* f = fontOf(p.px);
            // A piece can be empty when wrapping has trimmed away its spaces.
            if (!f || p.text.empty()) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, p.text.c_str(), fg);
            if (!glyphs) continue;
            // Pieces do not overlap: copy, so the glyphs' alpha lands unchanged on the clear block.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Smaller pieces are moved down to the common baseline: ascent 18 in a line with
            // ascent 30 starts 12 pixels lower.
            SDL_Rect dst{offset + p.x, y + line.ascent - TTF_FontAscent(f), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, surface, &dst);
            SDL_FreeSurface(glyphs);
        }
        // Uses the same rounding as LayOut, so the lines add up to the block height worked out
        // there.
        y += static_cast<int>(std::lround(static_cast<float>(line.height) * style.lineSpacing));
    }
    out.surface = surface;
    out.width = blockW;
    out.height = blockH;
    return out;
}

}  // namespace engine
