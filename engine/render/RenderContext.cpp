/*
 * Draws sprites, plain rectangles, triangles and whole textures through an SDL renderer, with
 * world positions mapped by the camera that BeginFrame sets. A sprite is first worked out on the
 * CPU at its pixel size (resampled, filled, tinted, mirrored, turned) and kept as a texture in
 * mBaked, so a later draw with the same key is one copy. DrawSprite chooses size, flips and turn,
 * Bake finds or makes the entry, TextureFor picks its plain or fading texture, and CopyQuad puts
 * it on screen. The clip, the group alpha and a running measure are shared state that the draw
 * calls obey. EndFrame trims the cache, so entries handed out during a frame stay valid until
 * then.
 */
#include "engine/render/RenderContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Once the cache holds more than this many bytes, entries unused for this many frames (a few seconds
// at 60 frames per second) are freed. Below it nothing is freed, so a scene that has been seen once
// (every turn of the aiming arrow, every brick colour) draws without baking or allocating again.
constexpr std::size_t kCacheBudgetBytes = 32u << 20;
// An entry counts as unused once more than this many frames have passed since its last use; at
// exactly 240 it still stays.
constexpr std::int64_t kEvictAfterFrames = 240;
// Room made up front in the cache's table for this many textures (a few screens and every burst
// colour and size of a long game), so that baking a new one seldom grows it.
constexpr std::size_t kBakesReserved = 4096;
// A kept turn range is baked ahead this many new steps a draw (a dozen small bakes take about a
// millisecond), so its first frames stay light.
constexpr int kKeptTurnsBakedPerDraw = 12;

// Serials of the contexts that exist now. A holder that remembers a serial can ask IsAlive before
// it touches anything the context owned. The set is a function-local static, so it is built on
// first use whatever the order of static initialisation.
std::set<std::uint64_t>& AliveSerials() {
    static std::set<std::uint64_t> serials;
    return serials;
}

// Counts four bytes a pixel for each picture the entry holds: 100 by 50 with a plain and a faded
// texture is 40,000 bytes. The sum depends on which pointers are set, so code that adds a picture
// to an entry takes the old size off mBakedBytes first and adds the new one after.
std::size_t BakedBytes(const auto& baked) {
    const std::size_t pictures = (baked.plain ? 1u : 0u) + (baked.faded ? 1u : 0u) + (baked.resampled ? 1u : 0u);
    return static_cast<std::size_t>(baked.w) * static_cast<std::size_t>(baked.h) * 4u * pictures;
}

// Frees the pictures but leaves the pointers as they were, so the entry must be erased or dropped
// right after.
void DestroyBaked(const auto& baked) {
    if (baked.plain) SDL_DestroyTexture(baked.plain);
    if (baked.faded) SDL_DestroyTexture(baked.faded);
    if (baked.resampled) SDL_FreeSurface(baked.resampled);
}

// Red sits in the top byte and alpha in the lowest. Colours that round to the same four bytes
// share a bake.
std::uint32_t PackColor(Color c) {
    return (static_cast<std::uint32_t>(Color::ToByte(c.r)) << 24) |
           (static_cast<std::uint32_t>(Color::ToByte(c.g)) << 16) |
           (static_cast<std::uint32_t>(Color::ToByte(c.b)) << 8) | Color::ToByte(c.a);
}

}  // namespace

// Folds the key's fields into 64 bits one word at a time by xor and multiply. Fields that are
// packed together must not overlap, or different keys would collide more often.
std::size_t RenderContext::BakeKeyHash::operator()(const BakeKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(k.sprite));
    // The casts through 32 unsigned bits keep a negative size from spreading its sign over the
    // other half.
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.w)) << 32) | static_cast<std::uint32_t>(k.h));
    mix(k.rgba);
    mix((static_cast<std::uint64_t>(k.fill) << 32) | k.borders);
    // Bit 0 holds stretched, bits 1 and 2 the two flips, and the turn starts at bit 3.
    mix((static_cast<std::uint64_t>(k.turn) << 3) | (static_cast<std::uint64_t>(k.flips) << 1) |
        (k.stretched ? 1u : 0u));
    return static_cast<std::size_t>(h);
}

// The renderer is borrowed and must outlive this object, because the destructor still destroys
// textures that belong to it. Serials start at 1, so 0 never names a live context.
RenderContext::RenderContext(SDL_Renderer* renderer) : mRenderer(renderer) {
    static std::uint64_t next = 0;
    mSerial = ++next;
    AliveSerials().insert(mSerial);
    mBaked.reserve(kBakesReserved);
    mStale.reserve(kBakesReserved);
    // ARGB8888 stands unless SDL's software renderer draws to a window; then the format of that
    // window's surface is taken.
    mScreenFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_RendererInfo info{};
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window)) mScreenFormat = surface->format->format;
    }
}

// The serial goes first, so IsAlive already answers false while the textures are being destroyed.
// SDL_FreeSurface accepts null, which covers a context that never repainted.
RenderContext::~RenderContext() {
    AliveSerials().erase(mSerial);
    for (auto& [key, baked] : mBaked) DestroyBaked(baked);
    SDL_FreeSurface(mRepaintSurface);
}

bool RenderContext::IsAlive(std::uint64_t serial) { return AliveSerials().count(serial) != 0; }

// Has to run before the draws of a frame, as it sets the mapping they use and clears a clip or
// group alpha left over from the last one. The orthographic size is half the visible height in
// world units: 600 pixels at size 5 give 600 / 10 = 60 pixels per unit. A size of zero or less
// falls back to 100, which avoids dividing by zero.
void RenderContext::BeginFrame(Vector2 cameraCenter, float orthographicSize, int screenWidth, int screenHeight) {
    ++mFrame;
    mDrawCalls = 0;
    mCameraCenter = cameraCenter;
    mScreenW = screenWidth;
    mScreenH = screenHeight;
    mPixelsPerUnit = orthographicSize > 0 ? static_cast<float>(screenHeight) / (2.f * orthographicSize) : 100.f;
    mGroupAlpha = 1;
    SetClip(nullptr);
}

// Looks at the cache on every 60th frame, and then only when it is over budget. Trimming happens
// here and not in Bake, since Bake hands out pointers into mBaked that the current draw is still
// using.
void RenderContext::EndFrame() {
    SetClip(nullptr);
    if (mFrame % 60 != 0 || mBakedBytes <= kCacheBudgetBytes) return;
    // The largest of the textures unused for a while go first: a few big ones (a screen shown once)
    // free the budget, and the many small ones that come back often (every size and fade of a
    // burst) stay baked.
    mStale.clear();
    // Collects iterators first and erases afterwards, so the loop never steps from an erased
    // entry. Kept entries are passed over however old they are.
    for (auto it = mBaked.begin(); it != mBaked.end(); ++it) {
        if (!it->second.kept && mFrame - it->second.lastUsed > kEvictAfterFrames) mStale.push_back(it);
    }
    // Entries of equal size go in order of last use, the oldest first.
    std::sort(mStale.begin(), mStale.end(), [](const auto& a, const auto& b) {
        const std::size_t ab = BakedBytes(a->second), bb = BakedBytes(b->second);
        return ab != bb ? ab > bb : a->second.lastUsed < b->second.lastUsed;
    });
    // Stops as soon as the budget is met, so some stale entries may survive. If the stale ones are
    // too few, the cache stays over budget until a later check.
    for (const auto& it : mStale) {
        if (mBakedBytes <= kCacheBudgetBytes) break;
        DestroyBaked(it->second);
        // BakedBytes only tests the pointers against null and does not follow them, so it still
        // gives the full size after the pictures are destroyed.
        mBakedBytes -= BakedBytes(it->second);
        mBaked.erase(it);
    }
    mStale.clear();
}

// The camera's centre lands in the middle of the screen and y is turned over, since world y points
// up and pixel y down. With 60 pixels per unit, an 800 by 600 screen and the camera at (0, 0), the
// point (1, 2) becomes (400 + 60, 300 - 120) = (460, 180).
Vector2 RenderContext::WorldToPixel(Vector2 w) const {
    return {(w.x - mCameraCenter.x) * mPixelsPerUnit + mScreenW * 0.5f,
            mScreenH * 0.5f - (w.y - mCameraCenter.y) * mPixelsPerUnit};
}

// Maps one corner and the two sides that leave it, and describes the result by centre, side
// lengths, angle and mirroring. The angle comes from the local x side alone and lies within -180
// to 180 degrees, clockwise on screen because y points down there.
ScreenQuad RenderContext::MapRect(const Affine2& m, const Rect& r) const {
    const Vector2 p0 = WorldToPixel(m.Apply({r.x, r.y}));
    const Vector2 px = WorldToPixel(m.Apply({r.x + r.width, r.y}));
    const Vector2 py = WorldToPixel(m.Apply({r.x, r.y + r.height}));
    const Vector2 ax = px - p0, ay = py - p0;
    ScreenQuad q;
    q.w = ax.Magnitude();
    q.h = ay.Magnitude();
    q.cx = p0.x + (ax.x + ay.x) * 0.5f;
    q.cy = p0.y + (ax.y + ay.y) * 0.5f;
    // On screen y points down, so a local rect that is not mirrored has ax x ay < 0.
    q.mirrored = (ax.x * ay.y - ax.y * ay.x) > 0;
    q.angle = q.w > 0 ? std::atan2(ax.y, ax.x) * Rad2Deg : 0.f;
    // Rounding noise in the matrix would otherwise send an upright picture down the slower path
    // for turned ones.
    if (std::fabs(q.angle) < 0.01f) q.angle = 0;
    return q;
}

// Rounds the edges and takes the size from their difference, so two rectangles that share a world
// edge also share a pixel edge, with no gap or overlap. The top left pixel corner comes from the
// largest world y. A negative size becomes 0.
SDL_Rect RenderContext::WorldRectToPixels(const Rect& r) const {
    const Vector2 a = WorldToPixel({r.x, r.y + r.height});
    const Vector2 b = WorldToPixel({r.x + r.width, r.y});
    const int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    const int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Keeps a copy beside SDL's own clip, because Culled and Measured need to know it. Null removes
// the clip.
void RenderContext::SetClip(const SDL_Rect* clip) {
    mHasClip = clip != nullptr;
    if (clip) mClip = *clip;
    SDL_RenderSetClipRect(mRenderer, clip);
}

bool RenderContext::Culled(const ScreenQuad& q) const {
    const float ext = q.AxisAligned() ? 0.f : 0.5f * std::max(q.w, q.h) * 0.4142f;  // room for a turned quad
    const float x0 = q.cx - q.w * 0.5f - ext, x1 = q.cx + q.w * 0.5f + ext;
    const float y0 = q.cy - q.h * 0.5f - ext, y1 = q.cy + q.h * 0.5f + ext;
    // A side below half a pixel would round to a width or height of 0.
    if (q.w < 0.5f || q.h < 0.5f) return true;
    if (x1 < 0 || y1 < 0 || x0 > static_cast<float>(mScreenW) || y0 > static_cast<float>(mScreenH)) return true;
    if (mHasClip) {
        if (x1 < static_cast<float>(mClip.x) || y1 < static_cast<float>(mClip.y) ||
            x0 > static_cast<float>(mClip.x + mClip.w) || y0 > static_cast<float>(mClip.y + mClip.h)) {
            return true;
        }
    }
    return false;
}

// Starts collecting the pixels touched by the draws that follow, until EndMeasure. With dry set
// those draws record their area but put nothing on screen; DrawSprite still bakes what it needs on
// the way, so the cache is filled either way.
void RenderContext::BeginMeasure(bool dry) {
    mMeasuring = true;
    mDryMeasure = dry;
    mMeasured = {};
}

DrawnArea RenderContext::EndMeasure() {
    mMeasuring = false;
    mDryMeasure = false;
    return mMeasured;
}

// Adds a draw's rectangle to the running measure and tells the caller whether to skip the real
// drawing. The rectangle is cut to the screen and the clip first, so a draw that falls wholly
// outside changes neither the area nor the exactness.
bool RenderContext::Measured(const SDL_Rect& rect, bool exactUnderClip) {
    if (!mMeasuring) return false;
    const SDL_Rect screen{0, 0, mScreenW, mScreenH};
    SDL_Rect r;
    if (SDL_IntersectRect(&rect, &screen, &r) && (!mHasClip || SDL_IntersectRect(&r, &mClip, &r))) {
        // An empty area means nothing has been recorded yet, so the first rectangle is taken as it
        // is.
        if (mMeasured.rect.w <= 0 || mMeasured.rect.h <= 0) {
            mMeasured.rect = r;
        } else {
            SDL_UnionRect(&mMeasured.rect, &r, &mMeasured.rect);
        }
        // One inexact draw makes the whole measure inexact.
        mMeasured.exactUnderClip = mMeasured.exactUnderClip && exactUnderClip;
    }
    return mDryMeasure;
}

// The last step for baked and plain textures alike: rounds the quad to whole pixels, records it
// when measuring, and copies it straight or through SDL's turned copy. With alpha 1 the texture's
// own alpha modulation is left untouched, which DrawTexture relies on.
void RenderContext::CopyQuad(SDL_Texture* texture, const ScreenQuad& q, bool flipX, bool flipY, float alpha,
                             const SDL_Rect* source) {
    const int w = static_cast<int>(std::lround(q.w)), h = static_cast<int>(std::lround(q.h));
    const SDL_Rect dst{static_cast<int>(std::lround(q.cx - q.w * 0.5f)),
                       static_cast<int>(std::lround(q.cy - q.h * 0.5f)), w, h};
    if (q.mirrored) flipY = !flipY;  // a mirrored mapping is a flip of the local y axis on top of the turn
    if (mMeasuring) {
        // Only an upright copy at the texture's own size counts as exact; a scaled, turned or
        // flipped one does not.
        const bool straight = q.AxisAligned() && !flipX && !flipY;
        bool exact = straight;
        if (straight) {
            int tw = 0, th = 0;
            if (source) {
                tw = source->w;
                th = source->h;
            } else {
                SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            }
            exact = tw == w && th == h;
        }
        // A turned copy reaches past its rectangle by up to half its diagonal.
        const int reach =
            straight ? 1 : static_cast<int>(std::ceil(0.5 * std::hypot(q.w, q.h) - 0.5 * std::min(q.w, q.h))) + 2;
        // The reach is added on all four sides. A turned 30 by 40 quad has a diagonal of 50, so it
        // gets 25 - 15 + 2 = 12 pixels.
        if (Measured({dst.x - reach, dst.y - reach, dst.w + 2 * reach, dst.h + 2 * reach}, exact)) return;
    }
    ++mDrawCalls;
    if (alpha < 1.f) SDL_SetTextureAlphaMod(texture, Color::ToByte(alpha));
    if (q.AxisAligned() && !flipX && !flipY) {
        SDL_RenderCopy(mRenderer, texture, source, &dst);
    } else {
        int flip = SDL_FLIP_NONE;
        if (flipX) flip |= SDL_FLIP_HORIZONTAL;
        if (flipY) flip |= SDL_FLIP_VERTICAL;
        // The null centre makes SDL turn the copy about the middle of dst, which is the centre
        // MapRect worked out.
        SDL_RenderCopyEx(mRenderer, texture, source, &dst, q.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (alpha < 1.f) SDL_SetTextureAlphaMod(texture, 255);  // the texture is shared by other draws
}

// One byte a side, left in the top one. Capping at 255 keeps a wide border from running into its
// neighbour's byte.
std::uint32_t RenderContext::SliceBorders::Packed() const {
    return (static_cast<std::uint32_t>(std::min(left, 255)) << 24) |
           (static_cast<std::uint32_t>(std::min(right, 255)) << 16) |
           (static_cast<std::uint32_t>(std::min(top, 255)) << 8) | static_cast<std::uint32_t>(std::min(bottom, 255));
}

// Finds the entry for a request or makes it, and marks it as used in this frame. Null means there
// is nothing to draw. The pointer refers into mBaked and belongs to the cache; a new entry holds
// just the one texture the request asked for, and TextureFor adds the other when it is first
// needed.
RenderContext::Baked* RenderContext::Bake(const BakeRequest& r) {
    const SpriteDraw& d = *r.draw;
    std::uint32_t fill = 0;
    if (d.filled && d.fillAmount < 1.f) {
        // The amount is kept in 12 bits, so 0.5 becomes 2048 and amounts that round to the same
        // step share a texture. Bit 31 is set for any partial fill; without it an empty horizontal
        // fill from the left could pack to 0, which means no mask at all.
        const auto amount = static_cast<std::uint32_t>(std::clamp(d.fillAmount, 0.f, 1.f) * 4095.f + 0.5f);
        fill = (1u << 31) | (static_cast<std::uint32_t>(d.fillMethod) << 20) |
               (static_cast<std::uint32_t>(d.fillOrigin & 3) << 16) | ((d.fillClockwise ? 1u : 0u) << 15) | amount;
    }
    // A fill that keeps changing shares one texture for all its amounts (each would otherwise be a
    // texture of its own that is never drawn again, and a big ring fills the whole cache).
    const bool repainted = r.fillChanges && fill != 0 && r.turn == 0;
    constexpr std::uint32_t kAnyAmount = 1u << 30;
    // Bit 30 takes the place of the amount, so the shared texture can't be mistaken for one baked
    // at a fixed amount.
    const std::uint32_t fillKey = repainted ? (fill & ~0xFFFu) | kAnyAmount : fill;
    const std::uint32_t borders = d.mode == SpriteDrawMode::Sliced ? r.borders.Packed() : 0u;
    // Stretched and plain copies take textures of their own: SDL's software renderer rebuilds (and
    // allocates) a texture's copy routine whenever it switches between the two.
    const auto flips = static_cast<std::uint8_t>((d.flipX ? 1u : 0u) | (d.flipY ? 2u : 0u));
    const BakeKey key{d.sprite->id(), r.w, r.h, PackColor(d.color), fillKey, borders, r.turn, r.stretched, flips};
    auto it = mBaked.find(key);
    if (it != mBaked.end()) {
        it->second.lastUsed = mFrame;
        if (!d.keptTurns.Empty()) it->second.kept = true;
        // The key of a shared texture leaves the amount out, so shownFill tells whether its pixels
        // are out of date.
        if (repainted && it->second.shownFill != fill && !Repaint(it->second, d, r.borders, fill)) return nullptr;
        return &it->second;
    }
    SDL_Surface* out = Render(r, fill);
    if (!out) return nullptr;
    Baked made;
    made.lastUsed = mFrame;
    made.opaque = IsOpaque(out);
    // Taken from the surface and not the request, because a turned copy is larger than the picture
    // that was turned.
    made.w = out->w;
    made.h = out->h;
    made.shownFill = fill;
    made.kept = !d.keptTurns.Empty();
    SDL_Texture*& texture = r.fades ? made.faded : made.plain;
    // An opaque plain texture is copied without blending. A faded one is blended even if its
    // pixels are opaque, as its alpha comes from modulation at the copy.
    texture = MakeTexture(out, r.fades || !made.opaque);
    SDL_FreeSurface(out);
    // A failed texture is not stored, so the next draw tries again.
    if (!texture) return nullptr;
    ++mBakeCount;
    Baked& baked = mBaked.emplace(key, made).first->second;
    mBakedBytes += BakedBytes(baked);
    return &baked;
}

// SDL copies the pixels into the texture, so the caller still owns the surface and frees it.
SDL_Texture* RenderContext::MakeTexture(SDL_Surface* pixels, bool blended) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, pixels);
    if (!texture) {
        Debug::LogWarning(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

// Bakes the steps of a sprite's kept turn range a few at a time over successive draws, with the
// progress held in the sprite's DrawnSize. A change of size starts the range again from its first
// step.
void RenderContext::BakeKeptTurnsAhead(const BakeRequest& request) {
    const SpriteDraw& d = *request.draw;
    const int w = request.w, h = request.h;
    DrawnSize own;
    DrawnSize& memory = d.drawnSize ? *d.drawnSize : own;  // without a memory, all at once
    if (memory.keptW != w || memory.keptH != h) {
        // A new size (the window was resized): the steps kept at the old one may go as stale.
        for (auto& [key, baked] : mBaked) {
            if (baked.kept && key.sprite == d.sprite->id() && (key.w != w || key.h != h)) baked.kept = false;
        }
        memory.keptW = w;
        memory.keptH = h;
        memory.keptNext = 0;
        memory.keptDone = false;
    }
    if (memory.keptDone) return;
    const int steps = std::clamp(d.turnSteps, 1, 0xFFFF);
    const auto stepAt = [steps](float degrees) {
        return static_cast<int>(std::lround(degrees / 360.f * static_cast<float>(steps)));
    };
    const int first = stepAt(d.keptTurns.fromDegrees);
    // Both ends belong to the range, and a range beyond a full circle is cut to one. With 360
    // steps, -10 to 10 degrees gives first = -10 and count = 21, done in two draws at 12 a draw.
    const int count = std::min(stepAt(d.keptTurns.toDegrees) - first + 1, steps);
    const int budget = d.drawnSize ? kKeptTurnsBakedPerDraw : count;
    BakeRequest step = request;
    step.fillChanges = false;
    for (int made = 0; memory.keptNext < count && made < budget; ++memory.keptNext) {
        const int s = first + memory.keptNext;
        // The remainder of a negative number is negative in C++, so steps is added before the
        // second remainder: -10 of 360 becomes 350. The same wrapping in DrawSprite makes both
        // arrive at the same key.
        const int wrapped = ((s % steps) + steps) % steps;
        step.turn = wrapped == 0 ? 0u : (static_cast<std::uint32_t>(steps) << 16) | static_cast<std::uint32_t>(wrapped);
        const std::int64_t bakesBefore = mBakeCount;
        Bake(step);
        // Steps found in the cache cost nothing and do not use up the budget.
        if (mBakeCount != bakesBefore) ++made;
    }
    memory.keptDone = memory.keptNext >= count;
}

// Makes the finished pixels for a request: paint, then mirror, then turn. The caller owns the
// returned surface; null means it could not be created.
SDL_Surface* RenderContext::Render(const BakeRequest& r, std::uint32_t fill) {
    const SpriteDraw& d = *r.draw;
    SDL_Surface* out = CreateArgbSurface(r.w, r.h);
    if (!out) return nullptr;
    Paint(d, out, r.borders, fill);
    if (d.flipX || d.flipY) FlipSurface(out, d.flipX, d.flipY);
    if (r.turn == 0) return out;
    // The upper half of turn is the number of steps in a circle, the lower half the step: 90 of
    // 360 gives 90 degrees. A turn of 0 has returned above, so this does not divide by zero.
    const float degrees = 360.f * static_cast<float>(r.turn & 0xFFFFu) / static_cast<float>(r.turn >> 16);
    SDL_Surface* turned = TurnedCopy(out, degrees);
    SDL_FreeSurface(out);
    return turned;
}

// Gives the texture of the wanted kind, rendering it now if the entry has only the other one. Two
// textures let the plain one keep its unblended mode while the faded one stays blended.
SDL_Texture* RenderContext::TextureFor(Baked& baked, const BakeRequest& r) {
    SDL_Texture*& texture = r.fades ? baked.faded : baked.plain;
    if (texture) return texture;
    SDL_Surface* out = Render(r, baked.shownFill);
    if (!out) return nullptr;
    // Adding a texture changes what BakedBytes returns, so the old size is taken off before the
    // pointer is set. If making it fails, both sizes are the same and the total holds.
    mBakedBytes -= BakedBytes(baked);
    texture = MakeTexture(out, r.fades || !baked.opaque);
    mBakedBytes += BakedBytes(baked);
    SDL_FreeSurface(out);
    return texture;
}

void RenderContext::Paint(const SpriteDraw& d, SDL_Surface* out, const SliceBorders& borders, std::uint32_t fill) {
    Resample(d, out, borders);
    FillAndTint(d, out, fill);
}

// Scales the sprite's pixels into out, before any fill, tint or flip. That part does not depend on
// the fill amount, which is why Repaint can keep its result.
void RenderContext::Resample(const SpriteDraw& d, SDL_Surface* out, const SliceBorders& borders) {
    const SDL_Surface* src = d.sprite->surface();
    const int w = out->w, h = out->h;
    if (d.mode == SpriteDrawMode::Sliced && borders.Any()) {
        // Source and destination cut lines of the nine parts.
        const SpriteBorder& b = d.sprite->border;
        // A 32 pixel wide source with borders of 8 is cut at 0, 8, 24, 32, and a 100 pixel wide
        // target at 0, 8, 92, 100. The corners keep their place, the edges stretch along one axis
        // and the middle along both. BordersFor keeps opposite borders within the target, so no
        // part gets a negative size.
        const int sx[4] = {0, static_cast<int>(b.left), src->w - static_cast<int>(b.right), src->w};
        const int sy[4] = {0, static_cast<int>(b.top), src->h - static_cast<int>(b.bottom), src->h};
        const int dx[4] = {0, borders.left, w - borders.right, w};
        const int dy[4] = {0, borders.top, h - borders.bottom, h};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const SDL_Rect sr{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                const SDL_Rect dr{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                ResampleRegion(src, sr, out, dr);
            }
        }
    } else {
        ResampleRegion(src, {0, 0, src->w, src->h}, out, {0, 0, w, h});
    }
}

// Works on pixels that are already resampled, both for a first bake and for a repaint. A fill of 0
// means the picture is whole and needs no mask.
void RenderContext::FillAndTint(const SpriteDraw& d, SDL_Surface* out, std::uint32_t fill) {
    if (fill != 0) MaskFill(out, d.fillMethod, d.fillOrigin, d.fillAmount, d.fillClockwise);
    TintSurface(out, d.color);
}

// Redraws a shared entry at a new fill amount without making a new texture: copies the resampled
// picture to a scratch surface, masks, tints and flips it there, and uploads it. On failure
// shownFill keeps its old value, so the next draw tries again.
bool RenderContext::Repaint(Baked& baked, const SpriteDraw& d, const SliceBorders& borders, std::uint32_t fill) {
    // The scratch surface is shared by all entries and replaced when the size differs.
    if (!mRepaintSurface || mRepaintSurface->w != baked.w || mRepaintSurface->h != baked.h) {
        SDL_FreeSurface(mRepaintSurface);
        mRepaintSurface = CreateArgbSurface(baked.w, baked.h);
        if (!mRepaintSurface) return false;
    }
    // The picture before its fill is the same for every amount: resampled once, then copied.
    if (!baked.resampled) {
        SDL_Surface* resampled = CreateArgbSurface(baked.w, baked.h);
        if (!resampled) return false;
        Resample(d, resampled, borders);
        mBakedBytes -= BakedBytes(baked);
        baked.resampled = resampled;
        mBakedBytes += BakedBytes(baked);
    }
    // Copied row by row because the two surfaces may have different pitches. The stored picture
    // must stay unmasked, as masking can't be undone for a larger amount.
    for (int y = 0; y < baked.h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(mRepaintSurface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * mRepaintSurface->pitch,
                    static_cast<const std::uint8_t*>(baked.resampled->pixels) +
                        static_cast<std::ptrdiff_t>(y) * baked.resampled->pitch,
                    static_cast<std::size_t>(baked.w) * 4);
    }
    FillAndTint(d, mRepaintSurface, fill);
    // Flipped after the fill, in the same order as Render, so a repaint matches a fresh bake.
    if (d.flipX || d.flipY) FlipSurface(mRepaintSurface, d.flipX, d.flipY);
    const auto update = [this](SDL_Texture* texture) {
        return !texture || SDL_UpdateTexture(texture, nullptr, mRepaintSurface->pixels, mRepaintSurface->pitch) == 0;
    };
    // Both textures are brought up to date together, since shownFill speaks for the whole entry.
    if (!update(baked.plain) || !update(baked.faded)) {
        Debug::LogWarning(std::string("cannot repaint a texture: ") + SDL_GetError());
        return false;
    }
    // Once it has shown see-through pixels it stays blended (a blended copy of opaque pixels is the same).
    if (baked.opaque && !IsOpaque(mRepaintSurface)) {
        baked.opaque = false;
        if (baked.plain) SDL_SetTextureBlendMode(baked.plain, SDL_BLENDMODE_BLEND);
    }
    baked.shownFill = fill;
    ++mRepaintCount;
    return true;
}

// Tells whether the fill is moving, and remembers the amount for the next call. A negative stored
// amount means none has been seen, so the first draw is no change. After a change in frame 100 it
// answers true up to frame 129. Without a memory it answers false, and each amount gets its own
// bake.
bool RenderContext::FillChanges(const SpriteDraw& d) {
    // A fill that has not changed for this many frames is at rest again and takes a bake of its own.
    constexpr std::int64_t kFillRestFrames = 30;
    DrawnSize* memory = d.drawnSize;
    if (!memory || !d.filled) return false;
    const float amount = std::clamp(d.fillAmount, 0.f, 1.f);
    if (amount != memory->fillAmount) {
        if (memory->fillAmount >= 0) memory->fillChangedFrame = Time::frameCount;
        memory->fillAmount = amount;
    }
    return memory->fillChangedFrame >= 0 && Time::frameCount - memory->fillChangedFrame < kFillRestFrames;
}

// Chooses the pixel size to bake at. While a sprite grows or shrinks it keeps its size at rest and
// SDL stretches the copy, which saves a bake for every size on the way. With a rest of 100 by 100,
// drawing at 110 and then 120 uses the bake of 100; a second frame at 120 counts as still, bakes
// at 120 and makes that the new rest.
void RenderContext::BakeSize(SpriteDraw& d, int w, int h, int& bakeW, int& bakeH) {
    bakeW = w;
    bakeH = h;
    DrawnSize* memory = d.drawnSize;
    if (!memory) return;
    const int restW = d.restPixels.x > 0 ? static_cast<int>(std::lround(d.restPixels.x)) : memory->restW;
    const int restH = d.restPixels.y > 0 ? static_cast<int>(std::lround(d.restPixels.y)) : memory->restH;
    // Moves the last size to earlier once a frame, so several draws in one frame are all compared
    // with the frame before.
    if (memory->frame != Time::frameCount) {
        memory->frame = Time::frameCount;
        memory->earlierW = memory->w;
        memory->earlierH = memory->h;
    }
    memory->w = w;
    memory->h = h;
    // Seen for the first time, it stands still unless it is away from its size at rest.
    const bool still = memory->earlierW == 0 ? (restW == 0 || (restW == w && restH == h))
                                             : memory->earlierW == w && memory->earlierH == h;
    if (still) {
        memory->restW = w;
        memory->restH = h;
        return;
    }
    if (restW > 0 && restH > 0) {
        bakeW = restW;
        bakeH = restH;
    }
}

// The extra blending concerns mirrored or flipped quads at a slant, which SDL turns itself;
// pictures baked turned arrive here with angle 0. The mode is put back because later upright draws
// share the texture.
void RenderContext::CopyBaked(const Baked& baked, SDL_Texture* texture, const ScreenQuad& q, bool flipX, bool flipY,
                              float alpha) {
    // A turn shows what lies under the corners of an opaque picture.
    const bool blendOnce = texture == baked.plain && baked.opaque && !q.AxisAligned();
    if (blendOnce) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    CopyQuad(texture, q, flipX, flipY, alpha);
    if (blendOnce) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

// Runs draw with target as the render target, without a clip and with full group alpha, then
// brings back the earlier target, clip and alpha, so calls can be nested. The camera and screen
// size are not changed, so mapping and culling inside still follow the current frame.
void RenderContext::DrawInto(SDL_Texture* target, Color clear, const std::function<void()>& draw,
                             const SDL_Rect* area) {
    // What is drawn into another texture is not what a measure is about.
    const bool measuring = mMeasuring;
    mMeasuring = false;
    const bool hadClip = mHasClip;
    const SDL_Rect clip = mClip;
    const float group = mGroupAlpha;
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    if (SDL_SetRenderTarget(mRenderer, target) != 0) {
        Debug::LogWarning(std::string("cannot draw into a texture: ") + SDL_GetError());
        return;
    }
    // Comes after the switch of target, so that it acts on the texture and not on what was drawn
    // to before.
    SetClip(nullptr);
    mGroupAlpha = 1;
    // Blending is off so that a partial clear replaces the old pixels instead of mixing with them.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, Color::ToByte(clear.r), Color::ToByte(clear.g), Color::ToByte(clear.b), 255);
    if (area) {
        SDL_RenderFillRect(mRenderer, area);  // the same pixels as a clear there
    } else {
        SDL_RenderClear(mRenderer);
    }
    draw();
    // The target is switched back first, so the clip set next applies to the earlier target again.
    SDL_SetRenderTarget(mRenderer, previous);
    SetClip(hadClip ? &clip : nullptr);
    mGroupAlpha = group;
    mMeasuring = measuring;
}

// Covers the whole screen with a texture, faded by alpha and the group alpha. At full alpha it
// turns blending off, so the texture's own transparency has no effect then.
void RenderContext::DrawScreenTexture(SDL_Texture* texture, float alpha) {
    alpha *= mGroupAlpha;
    if (!texture || alpha <= 0.002f) return;
    const SDL_Rect dst{0, 0, mScreenW, mScreenH};
    if (Measured(dst, true)) return;
    ++mDrawCalls;
    if (alpha >= 1.f) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(mRenderer, texture, nullptr, &dst);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, Color::ToByte(alpha));
    SDL_RenderCopy(mRenderer, texture, nullptr, &dst);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Turns the sprite's borders into whole pixels at the bake size. A rect 2 units wide baked at 200
// pixels has 100 pixels per unit, so a border of 10 with bordersPerPixel 0.01 becomes 10 * 0.01 *
// 100 = 10 pixels. Zero borders mean the picture is scaled as a whole.
RenderContext::SliceBorders RenderContext::BordersFor(const SpriteDraw& d, const Rect& local, int w, int h) {
    SliceBorders borders;
    if (d.mode != SpriteDrawMode::Sliced || d.sprite->border.IsZero()) return borders;
    // Borders keep their size in local units; shrink them together when the rect is too small.
    const float sxPix = local.width != 0 ? static_cast<float>(w) / std::fabs(local.width) : 0.f;
    const float syPix = local.height != 0 ? static_cast<float>(h) / std::fabs(local.height) : 0.f;
    const SpriteBorder& b = d.sprite->border;
    float l = b.left * d.bordersPerPixel * sxPix, r = b.right * d.bordersPerPixel * sxPix;
    float t = b.top * d.bordersPerPixel * syPix, bo = b.bottom * d.bordersPerPixel * syPix;
    if (l + r > static_cast<float>(w)) {
        // Two borders of 60 in a width of 100 are scaled by 100 / 120 to 50 each.
        const float k = static_cast<float>(w) / (l + r);
        l *= k;
        r *= k;
    }
    if (t + bo > static_cast<float>(h)) {
        const float k = static_cast<float>(h) / (t + bo);
        t *= k;
        bo *= k;
    }
    borders.left = static_cast<int>(std::lround(l));
    // Rounding both sides up could overrun the width: 2.5 and 2.5 in 5 pixels would be 3 and 3, so
    // the right one is held to 2.
    borders.right = std::min(w - borders.left, static_cast<int>(std::lround(r)));
    borders.top = static_cast<int>(std::lround(t));
    borders.bottom = std::min(h - borders.top, static_cast<int>(std::lround(bo)));
    return borders;
}

// Settles how a sprite is shown: which size to bake, whether mirroring and turning go into the
// pixels or are left to SDL, and whether alpha is baked or applied at the copy. The steps build on
// one another: the borders need the bake size, and the request must be complete before Bake is
// asked.
void RenderContext::DrawSprite(const Affine2& m, const Rect& local, const SpriteDraw& drawn) {
    SpriteDraw d = drawn;
    d.color.a *= mGroupAlpha;
    if (d.color.a <= 0.002f) return;
    const ScreenQuad q = MapRect(m, local);
    if (Culled(q)) return;
    if (!d.sprite || d.sprite->missing()) {
        Rect r = local;
        if (d.filled && d.fillMethod != FillMethod::Radial360) {
            // Without pixels a linear fill is the matching part of the rectangle.
            const float a = std::clamp(d.fillAmount, 0.f, 1.f);
            if (d.fillMethod == FillMethod::Horizontal) {
                // With origin 1 the far edge must stay put, so the start moves by the hidden part:
                // a width of 10 at 0.25 starts 7.5 further on and is 2.5 wide.
                if (d.fillOrigin == 1) r.x += r.width * (1 - a);
                r.width *= a;
            } else {
                if (d.fillOrigin == 1) r.y += r.height * (1 - a);
                r.height *= a;
            }
        }
        FillRect(m, r, {d.color.r, d.color.g, d.color.b, drawn.color.a});  // FillRect applies the group alpha
        return;
    }
    int w = 0, h = 0;
    BakeSize(d, std::max(1, static_cast<int>(std::lround(q.w))), std::max(1, static_cast<int>(std::lround(q.h))), w, h);
    const bool stretched =
        w != std::max(1, static_cast<int>(std::lround(q.w))) || h != std::max(1, static_cast<int>(std::lround(q.h)));
    // A turned picture is baked turned (SDL's turned copy renders and allocates a picture per call) and
    // copied straight, centred where the turned quad is. A mirrored or flipped one standing upright or
    // upside down is baked mirrored the same way and copied straight too; other mirrored and flipped
    // ones are left to SDL.
    ScreenQuad shown = q;
    std::uint32_t turn = 0;
    bool copyFlipX = d.flipX, copyFlipY = d.flipY;
    bool bakeFlipX = false, bakeFlipY = false;
    const bool upsideDown = std::fabs(std::fabs(q.angle) - 180.f) < 0.01f;
    if ((q.AxisAligned() || upsideDown) && (q.mirrored || d.flipX || d.flipY)) {
        // A half turn is both mirrorings; a mirrored mapping mirrors the local y axis.
        bakeFlipX = d.flipX != upsideDown;
        bakeFlipY = (d.flipY != q.mirrored) != upsideDown;
        copyFlipX = copyFlipY = false;
        shown.angle = 0;
        shown.mirrored = false;
    }
    if (!q.AxisAligned() && !q.mirrored && !d.flipX && !d.flipY) {
        const int steps = std::clamp(d.turnSteps, 1, 0xFFFF);
        // An angle of -90 with 360 steps gives step -90, stored below as 270. Angles that round to
        // the same step share a bake.
        const int step = static_cast<int>(std::lround(q.angle / 360.f * static_cast<float>(steps))) % steps;
        // A spinning sprite that looks the same at any turn is shown upright, so one bake serves
        // all its angles.
        if (!(d.spins && d.sprite->LooksTheSameTurned()) && step != 0)
            turn =
                (static_cast<std::uint32_t>(steps) << 16) | static_cast<std::uint32_t>(step < 0 ? step + steps : step);
        shown.angle = 0;
    }
    const bool fades = !d.bakeAlpha && d.color.a < 1.f;
    // The bake works from a copy with alpha 1 when fading, so all fades of a sprite share one key.
    // The request points to this local and must not be kept past the call.
    SpriteDraw baked = d;
    if (fades) baked.color.a = 1;
    baked.flipX = bakeFlipX;
    baked.flipY = bakeFlipY;
    BakeRequest request{&baked, w, h, BordersFor(d, local, w, h), turn, stretched, false, fades};
    if (!d.keptTurns.Empty()) BakeKeptTurnsAhead(request);
    request.fillChanges = FillChanges(d);
    Baked* b = Bake(request);
    if (!b) return;
    if (turn != 0) {
        // The turned picture is wider than the quad, so its own size is used. If it was baked at
        // the rest size, it grows by the same ratio as the quad: baked at 100 for a quad of 120, a
        // turned width of 141 is shown at 169.2.
        shown.w = static_cast<float>(b->w) * (stretched ? q.w / static_cast<float>(w) : 1.f);
        shown.h = static_cast<float>(b->h) * (stretched ? q.h / static_cast<float>(h) : 1.f);
    }
    SDL_Texture* texture = TextureFor(*b, request);
    if (texture) CopyBaked(*b, texture, shown, copyFlipX, copyFlipY, fades ? d.color.a : 1.f);
}

// An upright rectangle goes to SDL's fill, a turned one is split along a diagonal into two
// triangles. The group alpha is applied here.
void RenderContext::FillRect(const Affine2& m, const Rect& local, Color c) {
    c.a *= mGroupAlpha;
    if (c.a <= 0.002f) return;
    const ScreenQuad q = MapRect(m, local);
    if (Culled(q)) return;
    if (q.AxisAligned()) {
        const SDL_Rect r{static_cast<int>(std::lround(q.cx - q.w * 0.5f)),
                         static_cast<int>(std::lround(q.cy - q.h * 0.5f)), static_cast<int>(std::lround(q.w)),
                         static_cast<int>(std::lround(q.h))};
        if (Measured({r.x - 1, r.y - 1, r.w + 2, r.h + 2}, true)) return;
        ++mDrawCalls;
        SDL_SetRenderDrawBlendMode(mRenderer, c.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(mRenderer, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                               Color::ToByte(c.a));
        SDL_RenderFillRect(mRenderer, &r);
        return;
    }
    const Vector2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                          m.Apply({local.x + local.width, local.y + local.height}),
                          m.Apply({local.x, local.y + local.height})};
    const float group = mGroupAlpha;
    // DrawTriangles multiplies by the group alpha too, so it is set to 1 for the call; otherwise a
    // group at 0.5 would show at 0.25.
    mGroupAlpha = 1;  // already in c
    const ColorVertex corners[6] = {{p[0], c}, {p[1], c}, {p[2], c}, {p[0], c}, {p[2], c}, {p[3], c}};
    DrawTriangles(corners);
    mGroupAlpha = group;
}

// Whether a w by h texture drawn into this rect would be turned or scaled. It rounds the sides
// just as CopyQuad does, so the answer agrees with the copy.
bool RenderContext::Stretches(const Affine2& m, const Rect& local, int w, int h) const {
    const ScreenQuad q = MapRect(m, local);
    return !q.AxisAligned() || std::lround(q.w) != w || std::lround(q.h) != h;
}

// Draws a texture that the cache does not own, multiplied by mod. Alpha is set on the texture here
// and CopyQuad is given 1, so it is not applied twice; it goes back to 255 afterwards.
void RenderContext::DrawTexture(SDL_Texture* texture, const Affine2& m, const Rect& local, Color mod,
                                const SDL_Rect* source) {
    mod.a *= mGroupAlpha;
    if (!texture || mod.a <= 0.002f) return;
    const ScreenQuad q = MapRect(m, local);
    if (Culled(q)) return;
    SDL_SetTextureColorMod(texture, Color::ToByte(mod.r), Color::ToByte(mod.g), Color::ToByte(mod.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(mod.a));
    CopyQuad(texture, q, false, false, 1, source);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Takes three vertices a triangle, in world units, with the group alpha multiplied into each
// colour. mScratch is kept between calls so that its memory is reused.
void RenderContext::DrawTriangles(std::span<const ColorVertex> vertices) {
    if (vertices.empty()) return;
    mScratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 p = WorldToPixel(vertices[i].world);
        const Color& c = vertices[i].color;
        mScratch[i] =
            SDL_Vertex{{p.x, p.y},
                       {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a * mGroupAlpha)},
                       {0, 0}};
    }
    if (mMeasuring) {
        float x0 = mScratch[0].position.x, x1 = x0, y0 = mScratch[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : mScratch) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        // Rounds outwards and adds 2 pixels a side, so edges drawn between pixels stay inside: x
        // from 10.3 to 20.6 gives left 8 and width 23 - 8 = 15.
        const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
        const SDL_Rect box{left, top, static_cast<int>(std::ceil(x1)) + 2 - left,
                           static_cast<int>(std::ceil(y1)) + 2 - top};
        if (Measured(box, false)) return;
    }
    ++mDrawCalls;
    SDL_RenderGeometry(mRenderer, nullptr, mScratch.data(), static_cast<int>(mScratch.size()), nullptr, 0);
}

}  // namespace engine
