// What a drawable component draws with during the renderer's pass: the mapping from world units to
// screen pixels (SDL's top-left origin), the current clip rectangle, and drawing calls for sprites,
// plain rectangles, textures and coloured triangles. Sprites are drawn from baked textures, scaled,
// 9-sliced, filled and tinted once on the CPU and cached by what they look like, so a frame of
// repeated tinted bricks is a run of plain copies (the software renderer's colour modulation is slow).
#pragma once

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/PixelOps.h"

namespace engine {

class Sprite;
class Camera;

enum class SpriteDrawMode { Simple, Sliced };

// A drawable's memory of the pixel size it was drawn at: the last frame's, and the last one it stood
// still at. While the size keeps changing (a pop or bump animation), the picture is drawn from a bake
// at its size at rest, stretched, so an animation bakes (and allocates) nothing new. It also keeps
// the fill amount last drawn: while that keeps changing (a countdown ring emptying), the picture is
// painted again into one texture of its own instead of baking one per amount.
struct DrawnSize {
    std::int64_t frame = -1;  // the scene frame of w and h (a frame may be drawn twice)
    int w = 0, h = 0;
    int earlierW = 0, earlierH = 0;  // in the frame before
    int restW = 0, restH = 0;
    float fillAmount = -1;               // none drawn yet
    std::int64_t fillChangedFrame = -1;  // the scene frame it last changed in
    // How far its kept turn range has been baked ahead, at the size it was baked for.
    int keptW = 0, keptH = 0;
    int keptNext = 0;
    bool keptDone = false;
};

// The turns a picture is known to be drawn at, in screen degrees (clockwise, as SDL takes them), from
// and to included; empty when from > to.
struct TurnRange {
    float fromDegrees = 1, toDegrees = 0;
    bool Empty() const { return fromDegrees > toDegrees; }
};

// How one sprite is drawn into a local rectangle.
struct SpriteDraw {
    const Sprite* sprite = nullptr;  // none or missing: a plain rectangle in the colour
    Color color = Color::White();
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    float bordersPerPixel = 1;  // local units per sprite pixel of the 9-slice borders
    bool flipX = false, flipY = false;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Alpha below 1 is applied when copying (one baked texture serves a whole fade); particles, whose
    // alpha comes in a few steps, bake it in instead, which copies faster.
    bool bakeAlpha = false;
    // A turned picture is baked turned to the nearest of this many steps of a full turn and copied
    // straight. kFineTurns is too fine to see; a spinning ball takes a few, and a picture that looks
    // the same at any turn is then drawn unturned.
    static constexpr int kFineTurns = 360;
    int turnSteps = kFineTurns;
    bool spins = false;
    // A picture that turns through a known range (the aiming arrow) has every step of the range baked
    // ahead, a few at each draw from its first one (all at once without a size memory), and kept:
    // once they are in, turning it bakes nothing, however long it rested.
    TurnRange keptTurns;
    // The drawable's size memory (none: always baked at the size drawn), and its size at rest in pixels
    // when the caller knows it (else the last size it stood still at).
    DrawnSize* drawnSize = nullptr;
    Vector2 restPixels{0, 0};
};

// A local rectangle mapped to the screen: centre, size in pixels, rotation (degrees, clockwise on
// screen, as SDL takes it) and whether the mapping mirrors.
struct ScreenQuad {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool mirrored = false;
    bool AxisAligned() const { return std::fabs(angle) < 0.01f; }
};

// A vertex for DrawTriangles: position in world units and a colour.
struct ColorVertex {
    Vector2 world;
    Color color;
};

// The pixels a drawable's draw touched (within the clip and the screen), and whether all of them are
// drawn the same when a clip cuts through the draw (plain copies and fills are; SDL's stretched and
// turned copies and triangles sample or cover a clipped part differently).
struct DrawnArea {
    SDL_Rect rect{0, 0, 0, 0};
    bool exactUnderClip = true;
};

class RenderContext {
public:
    explicit RenderContext(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* sdl() const { return mRenderer; }
    // Every context has its own serial; textures made for a context that is gone must not be freed.
    std::uint64_t serial() const { return mSerial; }
    static bool IsAlive(std::uint64_t serial);
    // The pixel format of what it draws into: a texture of the screen's size made in it is copied to
    // the screen plainly, without converting every pixel (SDL's software renderer draws a window into
    // the window's own surface, which has no alpha).
    std::uint32_t screenFormat() const { return mScreenFormat; }

    // Sets the world-to-pixel mapping for a frame: the camera's centre and size, the screen's pixels.
    void BeginFrame(Vector2 cameraCenter, float orthographicSize, int screenWidth, int screenHeight);
    void EndFrame();
    std::int64_t frame() const { return mFrame; }

    float PixelsPerUnit() const { return mPixelsPerUnit; }
    int screenWidth() const { return mScreenW; }
    int screenHeight() const { return mScreenH; }
    Vector2 WorldToPixel(Vector2 world) const;  // SDL pixels, origin top-left
    ScreenQuad MapRect(const Affine2& localToWorld, const Rect& local) const;
    // A world-space axis-aligned rectangle as a pixel rectangle.
    SDL_Rect WorldRectToPixels(const Rect& world) const;

    // Clip in SDL pixels; null clears it. Drawing outside the clip is skipped early.
    void SetClip(const SDL_Rect* clip);
    // Multiplies the alpha of what is drawn next (a faded group of UI).
    void SetGroupAlpha(float alpha) { mGroupAlpha = alpha; }

    void DrawSprite(const Affine2& localToWorld, const Rect& local, const SpriteDraw& draw);
    void FillRect(const Affine2& localToWorld, const Rect& local, Color color);
    // Whether a w x h picture drawn over the local rectangle is copied stretched (not pixel for pixel).
    bool Stretches(const Affine2& localToWorld, const Rect& local, int w, int h) const;
    // Draws a texture (text), or the source part of it, stretched over the local rectangle.
    void DrawTexture(SDL_Texture* texture, const Affine2& localToWorld, const Rect& local, Color modulate,
                     const SDL_Rect* source = nullptr);
    void DrawTriangles(std::span<const ColorVertex> vertices);
    // Draws into a render-target texture of the screen's size: cleared to a colour, no clip, no group
    // alpha; drawing goes back to where it was afterwards.
    // With an area, only that part is cleared (drawing it again there is the caller's).
    void DrawInto(SDL_Texture* target, Color clear, const std::function<void()>& draw, const SDL_Rect* area = nullptr);
    // Copies a texture without blending over the whole screen (an opaque backdrop); with alpha below
    // 1, blended.
    void DrawScreenTexture(SDL_Texture* texture, float alpha);

    // Measures the draws from Begin to End: the pixels they touch; a dry measure draws nothing.
    void BeginMeasure(bool dry);
    DrawnArea EndMeasure();

    // How many textures were baked so far (a cache miss each); tests and benchmarks read it.
    std::int64_t bakeCount() const { return mBakeCount; }
    // How many times a changing fill was painted again into its texture.
    std::int64_t repaintCount() const { return mRepaintCount; }
    std::size_t cachedTextureCount() const { return mBaked.size(); }
    int drawCallsThisFrame() const { return mDrawCalls; }

private:
    struct BakeKey {
        int sprite;
        int w, h;
        std::uint32_t rgba;
        std::uint32_t fill;     // method, origin, clockwise, amount quantised
        std::uint32_t borders;  // left, right, top, bottom pixels, 8 bits each
        std::uint32_t turn;     // steps of a full turn (high half) and the step (low half); 0 unturned
        bool stretched;         // copied at another size than baked
        std::uint8_t flips;     // baked mirrored: 1 left for right, 2 top for bottom
        bool operator==(const BakeKey&) const = default;
    };
    struct BakeKeyHash {
        std::size_t operator()(const BakeKey& k) const;
    };
    // A baked picture keeps a texture for plain copies and one for faded copies, each made at its first
    // use: SDL's software renderer rebuilds (and allocates) a texture's copy routine whenever its
    // copies switch between faded and not, so a picture shown both ways (a button and its greyed
    // stand-in) copies each way from a texture of its own.
    struct Baked {
        SDL_Texture* plain = nullptr;
        SDL_Texture* faded = nullptr;  // always blended
        std::int64_t lastUsed = 0;
        bool opaque = false;               // the plain texture is copied without blending
        int w = 0, h = 0;                  // pixels (a turned bake is larger than the quad)
        std::uint32_t shownFill = 0;       // a changing fill's texture: the fill it shows now
        bool kept = false;                 // a step of a kept turn range: never freed as stale
        SDL_Surface* resampled = nullptr;  // a changing fill's picture before its fill and tint
    };

    // The widths in pixels of a 9-sliced picture's borders as painted; all zero when it is not sliced.
    struct SliceBorders {
        int left = 0, right = 0, top = 0, bottom = 0;
        bool Any() const { return (left | right | top | bottom) != 0; }
        // For the cache's key: left, right, top, bottom, 8 bits each (wider ones as 255).
        std::uint32_t Packed() const;
    };
    // What a picture is baked from: the draw as baked (its sprite, colour, fill and mirroring), the
    // pixel size and borders it is painted at, its turn, and how it is copied.
    struct BakeRequest {
        const SpriteDraw* draw = nullptr;
        int w = 0, h = 0;
        SliceBorders borders;
        std::uint32_t turn = 0;    // as in the cache's key; 0 unturned
        bool stretched = false;    // copied at another size than baked
        bool fillChanges = false;  // the fill is being animated (see Bake)
        bool fades = false;        // copied faded (the first copy makes the texture for its way)
    };

    // With a changing fill, the texture is the drawable's own for any amount and is painted again
    // whenever the amount differs from the one it shows.
    // A new bake makes the texture for the way it is copied first, faded or not.
    Baked* Bake(const BakeRequest& request);
    SDL_Texture* MakeTexture(SDL_Surface* pixels, bool blended);
    // The picture a bake holds: painted at its size, then mirrored or turned; null when out of memory.
    static SDL_Surface* Render(const BakeRequest& request, std::uint32_t fill);
    // The bake's texture for the request's copies, faded or plain, made the first time; null when it
    // cannot be made.
    SDL_Texture* TextureFor(Baked& baked, const BakeRequest& request);
    // Resamples, fills and tints the sprite into the surface, at the surface's size.
    static void Paint(const SpriteDraw& draw, SDL_Surface* out, const SliceBorders& borders, std::uint32_t fill);
    static void Resample(const SpriteDraw& draw, SDL_Surface* out, const SliceBorders& borders);
    static void FillAndTint(const SpriteDraw& draw, SDL_Surface* out, std::uint32_t fill);
    // The borders of a sliced draw over the local rectangle baked at w x h pixels.
    static SliceBorders BordersFor(const SpriteDraw& draw, const Rect& local, int w, int h);
    // Bakes the next few steps of the draw's kept turn range at the request's size (its own turn and
    // fill change are not used); the steps kept for the same sprite at another size (before the window
    // was resized) may be freed again.
    void BakeKeptTurnsAhead(const BakeRequest& request);
    // Paints a changing fill again into its texture, through one surface kept for it.
    bool Repaint(Baked& baked, const SpriteDraw& draw, const SliceBorders& borders, std::uint32_t fill);
    // Whether the drawable's fill amount changed lately (it is being animated).
    static bool FillChanges(const SpriteDraw& draw);
    // The pixel size to bake a w x h quad at: its own, or its size at rest while it animates.
    static void BakeSize(SpriteDraw& draw, int w, int h, int& bakeW, int& bakeH);
    bool Culled(const ScreenQuad& q) const;
    void CopyQuad(SDL_Texture* texture, const ScreenQuad& q, bool flipX, bool flipY, float alpha = 1,
                  const SDL_Rect* source = nullptr);
    // Copies one of a bake's textures over the quad (an opaque plain one without blending).
    void CopyBaked(const Baked& baked, SDL_Texture* texture, const ScreenQuad& q, bool flipX, bool flipY, float alpha);

    // Adds a draw's rectangle (clipped to the clip and the screen) to the measure; true when the draw
    // is only measured.
    bool Measured(const SDL_Rect& rect, bool exactUnderClip);

    SDL_Renderer* mRenderer;
    bool mMeasuring = false, mDryMeasure = false;
    DrawnArea mMeasured;
    std::uint64_t mSerial;
    std::uint32_t mScreenFormat;
    std::unordered_map<BakeKey, Baked, BakeKeyHash> mBaked;
    std::vector<std::unordered_map<BakeKey, Baked, BakeKeyHash>::iterator> mStale;  // EndFrame's list
    std::int64_t mFrame = 0;
    std::int64_t mBakeCount = 0;
    std::int64_t mRepaintCount = 0;
    SDL_Surface* mRepaintSurface = nullptr;
    std::size_t mBakedBytes = 0;
    int mDrawCalls = 0;
    Vector2 mCameraCenter;
    float mPixelsPerUnit = 100;
    int mScreenW = 0, mScreenH = 0;
    SDL_Rect mClip{};
    bool mHasClip = false;
    float mGroupAlpha = 1;
    std::vector<SDL_Vertex> mScratch;
};

}  // namespace engine
