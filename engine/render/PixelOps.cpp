#include "engine/render/PixelOps.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
namespace {

struct Tap {
    int index;
    float weight;
};

// For every output index, the source taps and weights of a 1-D resample of n source samples to m,
// in one flat list (a bake allocates a few lists, not one per output pixel).
struct TapTable {
    std::vector<Tap> taps;
    std::vector<std::size_t> start;  // the taps of output i are [start[i], start[i + 1])
    std::span<const Tap> operator[](std::size_t i) const { return {taps.data() + start[i], start[i + 1] - start[i]}; }
};

// Fills `out` (its lists keep their room from one bake to the next).
void Weights(int n, int m, TapTable& out) {
    // In both branches below the weights of one output add up to 1, apart from rounding, so a flat
    // colour keeps its value.
    out.taps.clear();
    out.start.clear();
    out.start.reserve(static_cast<std::size_t>(m) + 1);
    const float s = static_cast<float>(n) / static_cast<float>(m);
    // An interval s samples long can touch ceil(s) + 1 of them, and growing needs at most two
    // taps, so the list does not have to move while it fills.
    out.taps.reserve(static_cast<std::size_t>(m) * (s > 1.f ? static_cast<std::size_t>(std::ceil(s)) + 1 : 2));
    for (int i = 0; i < m; ++i) {
        out.start.push_back(out.taps.size());
        if (s > 1.f) {
            // Output i covers the source interval from a to b, and a sample counts by its overlap
            // with it. From 3 samples to 2, s is 1.5: output 0 takes sample 0 with 1 / 1.5 = 0.67
            // and sample 1 with 0.5 / 1.5 = 0.33.
            const float a = i * s, b = (i + 1) * s;
            for (int j = static_cast<int>(std::floor(a)); j < static_cast<int>(std::ceil(b)); ++j) {
                const float w = std::min(b, j + 1.f) - std::max(a, static_cast<float>(j));
                // Rounding in a and b can leave an empty overlap or reach just past the last
                // sample, hence the test and the clamp.
                if (w > 0) out.taps.push_back({std::clamp(j, 0, n - 1), w / s});
            }
        } else {
            // Lines up pixel centres. From 2 samples to 4, output 1 lies at 1.5 * 0.5 - 0.5 = 0.25
            // and takes 0.75 of sample 0 and 0.25 of sample 1; output 0 lies at -0.25, where both
            // taps clamp to sample 0. At equal sizes f is 0 and the sample is copied as it is.
            const float c = (i + 0.5f) * s - 0.5f;
            const int j0 = static_cast<int>(std::floor(c));
            const float f = c - static_cast<float>(j0);
            out.taps.push_back({std::clamp(j0, 0, n - 1), 1.f - f});
            if (f > 0) out.taps.push_back({std::clamp(j0 + 1, 0, n - 1), f});
        }
    }
    // The closing entry gives the last output an end, since operator[] reads start[i + 1].
    out.start.push_back(out.taps.size());
}

// The lists a resample works in, kept by each thread from one bake to the next, so baking a small
// picture (a particle, a button) allocates none of them once they have grown. A large one (a whole
// backdrop) works in lists of its own rather than keep megabytes for good.
struct ResampleScratch {
    // Counted in floats, four to a pixel: an intermediate picture of 128 by 128 comes to exactly
    // 65536 and is still kept.
    static constexpr std::size_t kKeptFloats = 64 * 1024;
    TapTable wx, wy;
    std::vector<float> mid;
};
thread_local ResampleScratch tScratch;

// The pitch is in bytes and may be more than four times the width, so rows are reached through it
// and not by counting pixels.
inline std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}
inline const std::uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// The added half makes the cast round to nearest instead of cutting off.
inline std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f)); }

// Colour already multiplied by alpha, with all four fields on a 0 to 255 scale.
struct Premultiplied {
    float a = 0, r = 0, g = 0, b = 0;
};

inline Premultiplied Texel(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    const std::uint32_t p = Row(s, y)[x];
    // Here a runs from 0 to 1, while the returned alpha is back on the 0 to 255 scale: alpha 128
    // with red 200 gives 128 and about 100.4.
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a * 255.f, a * static_cast<float>((p >> 16) & 255u), a * static_cast<float>((p >> 8) & 255u),
            a * static_cast<float>(p & 255u)};
}

// Bilinear sample at a point in pixel units (pixel centres at half coordinates), transparent outside.
Premultiplied Sample(const SDL_Surface* s, float fx, float fy) {
    // Moves from pixel centres at halves to whole indices: the centre of pixel 3 is 3.5, which
    // becomes 3 with no share for its neighbour.
    fx -= 0.5f;
    fy -= 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Premultiplied out;
    const struct {
        int dx, dy;
        float w;
    } taps[4] = {{0, 0, (1 - tx) * (1 - ty)}, {1, 0, tx * (1 - ty)}, {0, 1, (1 - tx) * ty}, {1, 1, tx * ty}};
    for (const auto& t : taps) {
        const Premultiplied p = Texel(s, x0 + t.dx, y0 + t.dy);
        out.a += p.a * t.w;
        out.r += p.r * t.w;
        out.g += p.g * t.w;
        out.b += p.b * t.w;
    }
    return out;
}

// Calls visit(x, y, sample) for every pixel of a w x h grid centred like src, with src turned
// clockwise by `degrees` sampled there.
template <class Visit>
void ForEachTurned(const SDL_Surface* src, float degrees, int w, int h, Visit visit) {
    const float t = degrees * Deg2Rad, c = std::cos(t), sn = std::sin(t);
    const float scx = static_cast<float>(src->w) * 0.5f, scy = static_cast<float>(src->h) * 0.5f;
    const float dcx = static_cast<float>(w) * 0.5f, dcy = static_cast<float>(h) * 0.5f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Screen y points down, so a clockwise turn by t maps source offsets (u, v) to
            // (u c - v s, u s + v c); sample the inverse.
            const float dx = static_cast<float>(x) + 0.5f - dcx, dy = static_cast<float>(y) + 0.5f - dcy;
            // At 90 degrees c is 0 and sn is 1, so an output pixel to the right of the centre
            // reads the source above its centre: the top has moved to the right, which is
            // clockwise.
            visit(x, y, Sample(src, scx + dx * c + dy * sn, scy - dx * sn + dy * c));
        }
    }
}

}  // namespace

SDL_Surface* TurnedCopy(const SDL_Surface* src, float degrees) {
    const float t = degrees * Deg2Rad;
    // The size of the box around the turned picture. For 100 by 20 at 45 degrees both sides are
    // about 84.9: the width stays 100, as the surface does not shrink, and the height grows by 33
    // pixels on both sides to 86. The caller frees the result, which is null when no surface could
    // be made.
    const float fw =
        std::fabs(static_cast<float>(src->w) * std::cos(t)) + std::fabs(static_cast<float>(src->h) * std::sin(t));
    const float fh =
        std::fabs(static_cast<float>(src->w) * std::sin(t)) + std::fabs(static_cast<float>(src->h) * std::cos(t));
    // Grow by whole pixels on both sides, so the centre stays where it was.
    const int w = src->w + 2 * std::max(0, static_cast<int>(std::ceil((fw - static_cast<float>(src->w)) * 0.5f)));
    const int h = src->h + 2 * std::max(0, static_cast<int>(std::ceil((fh - static_cast<float>(src->h)) * 0.5f)));
    SDL_Surface* out = CreateArgbSurface(w, h);
    if (!out) return nullptr;
    ForEachTurned(src, degrees, w, h, [out](int x, int y, const Premultiplied& p) {
        // Such an alpha would round to 0, and dividing by it below could blow up; the pixel stays
        // transparent as the new surface was cleared.
        if (p.a < 0.5f) return;
        Row(out, y)[x] = (static_cast<std::uint32_t>(ToByte(p.a)) << 24) |
                         (static_cast<std::uint32_t>(ToByte(p.r * 255.f / p.a)) << 16) |
                         (static_cast<std::uint32_t>(ToByte(p.g * 255.f / p.a)) << 8) | ToByte(p.b * 255.f / p.a);
    });
    return out;
}

void FlipSurface(SDL_Surface* surface, bool horizontal, bool vertical) {
    const int w = surface->w, h = surface->h;
    if (horizontal) {
        for (int y = 0; y < h; ++y) std::reverse(Row(surface, y), Row(surface, y) + w);
    }
    if (vertical) {
        // Stopping at half the height keeps rows from being swapped back; with an odd height the
        // middle row stays where it is.
        for (int y = 0; y < h / 2; ++y) std::swap_ranges(Row(surface, y), Row(surface, y) + w, Row(surface, h - 1 - y));
    }
}

// The turned picture is sampled on a grid of the source's own size, so whatever turns out of it is
// ignored. Source pixels with alpha below 8 are left out of the mean, and a picture without any
// visible pixel gives 0.
float TurnDifference(const SDL_Surface* src, float degrees) {
    double total = 0;
    int visible = 0;
    ForEachTurned(src, degrees, src->w, src->h, [&](int x, int y, const Premultiplied& turned) {
        const Premultiplied p = Texel(src, x, y);
        if (p.a < 8.f) return;
        ++visible;
        total += std::max({std::fabs(p.a - turned.a), std::fabs(p.r - turned.r), std::fabs(p.g - turned.g),
                           std::fabs(p.b - turned.b)});
    });
    return visible > 0 ? static_cast<float>(total / visible) : 0.f;
}

bool IsOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const std::uint32_t* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            // One pixel short of full alpha settles the answer.
            if ((row[x] >> 24) != 255u) return false;
        }
    }
    return true;
}

SDL_Surface* CreateArgbSurface(int width, int height) {
    // A size of zero or less becomes 1, so a tiny picture still gets a surface. The caller owns it
    // and must check for null.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        SDL_FillRect(s, nullptr, 0);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    }
    return s;
}

// The regions are not checked against the surfaces, so they must lie inside them. An empty region
// on either side leaves dst as it was, which lets nine-part drawing pass parts of no size.
void ResampleRegion(const SDL_Surface* src, SDL_Rect sr, SDL_Surface* dst, SDL_Rect dr) {
    if (sr.w <= 0 || sr.h <= 0 || dr.w <= 0 || dr.h <= 0) return;
    const std::size_t midFloats = static_cast<std::size_t>(dr.w) * static_cast<std::size_t>(sr.h) * 4;
    ResampleScratch own;
    // A reference is chosen, so the lists of `own` stay empty for small jobs, and for large ones
    // they are freed on return.
    ResampleScratch& scratch = midFloats <= ResampleScratch::kKeptFloats ? tScratch : own;
    TapTable& wx = scratch.wx;
    TapTable& wy = scratch.wy;
    Weights(sr.w, dr.w, wx);
    Weights(sr.h, dr.h, wy);
    // Horizontal pass into premultiplied floats, one row of dr.w per source row (every one written).
    std::vector<float>& mid = scratch.mid;
    mid.resize(midFloats);
    for (int y = 0; y < sr.h; ++y) {
        const std::uint32_t* row = Row(src, sr.y + y) + sr.x;
        float* out = &mid[static_cast<std::size_t>(y) * static_cast<std::size_t>(dr.w) * 4];
        for (int x = 0; x < dr.w; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (const Tap& t : wx[static_cast<std::size_t>(x)]) {
                const std::uint32_t p = row[t.index];
                // Colour is weighed by alpha as well as by overlap. An opaque red pixel averaged
                // with a transparent one gives a = 127.5 and r = 255 * 127.5; the division by a at
                // the end returns full red at half alpha, with no dark fringe.
                const float pa = static_cast<float>(p >> 24) * t.weight;
                a += pa;
                r += static_cast<float>((p >> 16) & 255u) * pa;
                g += static_cast<float>((p >> 8) & 255u) * pa;
                b += static_cast<float>(p & 255u) * pa;
            }
            out[x * 4 + 0] = a;
            out[x * 4 + 1] = r;
            out[x * 4 + 2] = g;
            out[x * 4 + 3] = b;
        }
    }
    for (int y = 0; y < dr.h; ++y) {
        std::uint32_t* row = Row(dst, dr.y + y) + dr.x;
        for (int x = 0; x < dr.w; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            // The vertical taps index rows of the intermediate picture, which start at the top of
            // the source region and not of the surface.
            for (const Tap& t : wy[static_cast<std::size_t>(y)]) {
                const float* p = &mid[(static_cast<std::size_t>(t.index) * static_cast<std::size_t>(dr.w) +
                                       static_cast<std::size_t>(x)) *
                                      4];
                a += p[0] * t.weight;
                r += p[1] * t.weight;
                g += p[2] * t.weight;
                b += p[3] * t.weight;
            }
            // This alpha rounds to 0, and the divisions below need one that is clearly above it.
            if (a < 0.5f) {
                row[x] = 0;
                continue;
            }
            row[x] = (static_cast<std::uint32_t>(ToByte(a)) << 24) | (static_cast<std::uint32_t>(ToByte(r / a)) << 16) |
                     (static_cast<std::uint32_t>(ToByte(g / a)) << 8) | ToByte(b / a);
        }
    }
}

void TintSurface(SDL_Surface* s, Color c) {
    // Multiplying by white changes nothing, so the common untinted case skips the pass.
    if (c == Color::White()) return;
    const std::uint32_t mr = ToByte(c.r * 255.f), mg = ToByte(c.g * 255.f), mb = ToByte(c.b * 255.f),
                        ma = ToByte(c.a * 255.f);
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[x];
            // Adding 127 before dividing by 255 rounds to nearest: 128 * 128 = 16384 gives 64.
            const std::uint32_t a = ((p >> 24) * ma + 127) / 255, r = (((p >> 16) & 255u) * mr + 127) / 255,
                                g = (((p >> 8) & 255u) * mg + 127) / 255, b = ((p & 255u) * mb + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

void MaskFill(SDL_Surface* s, FillMethod method, int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount >= 1.f) return;
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* row = Row(s, y);
        const float py = h - (static_cast<float>(y) + 0.5f);  // up from the bottom edge
        for (int x = 0; x < s->w; ++x) {
            // A clear pixel stays clear whatever covers it: the ring's hole and corners cost nothing.
            if ((row[x] >> 24) == 0) continue;
            const float px = static_cast<float>(x) + 0.5f;
            float coverage = 1.f;
            switch (method) {
                case FillMethod::Horizontal: {
                    const float d = origin == 0 ? px : w - px;
                    coverage = std::clamp(amount * w - d + 0.5f, 0.f, 1.f);
                    break;
                }
                case FillMethod::Vertical: {
                    const float d = origin == 0 ? py : h - py;
                    coverage = std::clamp(amount * h - d + 0.5f, 0.f, 1.f);
                    break;
                }
                case FillMethod::Radial360: {
                    const float dx = px - w * 0.5f, dy = py - h * 0.5f;
                    // Angle measured from the origin direction, in the fill's turning sense.
                    const float startAngle[4] = {-90.f, 0.f, 90.f, 180.f};
                    float a = std::atan2(dy, dx) * Rad2Deg - startAngle[std::clamp(origin, 0, 3)];
                    if (clockwise) a = -a;
                    a = std::fmod(a + 720.f, 360.f);
                    const float limit = amount * 360.f;
                    const float radius = std::sqrt(dx * dx + dy * dy);
                    // Soften the cut edge over about one pixel at this radius.
                    const float edge = (limit - a) * Deg2Rad * radius;
                    const float back = a * Deg2Rad * radius;
                    coverage = std::clamp(std::min(edge, back + 1.f) + 0.5f, 0.f, 1.f);
                    if (amount <= 0.f) coverage = 0.f;
                    break;
                }
            }
            if (coverage >= 1.f) continue;
            const std::uint32_t p = row[x];
            const std::uint32_t a = static_cast<std::uint32_t>(static_cast<float>(p >> 24) * coverage + 0.5f);
            row[x] = (a << 24) | (p & 0x00ffffffu);
        }
    }
}

}  // namespace engine
