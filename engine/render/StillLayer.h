// The part of a frame that stands still, drawn once and kept: when the first drawables of the frame
// (in drawing order) draw the same frame after frame (a game stopped under a pop-up and its dim, a
// screen's backdrop and panels), they are drawn into one opaque texture of the screen's size, which
// later frames copy without blending, drawing only the drawables after them. A few of the kept ones
// may change (a hand moving over the stopped board, a brick's number): the texture is mended where
// they were and are, by drawing every kept drawable again there, clipped. The kept pixels are the
// ones the drawables would draw: the texture is cleared as the screen is and drawn by the same calls,
// and a clip never cuts through a draw that SDL would draw differently clipped. What changes is seen
// in the drawables' looks (Drawable::Look); other drawables, another order or another screen make the
// texture anew once they have stood still again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderContext.h"

struct SDL_Texture;

namespace engine {

class StillLayer {
public:
    // The fewest drawables worth keeping: one alone is a single copy already.
    static constexpr std::size_t kFewestKept = 2;
    // The most kept drawables that may change in a frame and be mended in place.
    static constexpr std::size_t kMostChanged = 4;
    // The largest part of the screen mended in a frame; past it the frame is drawn as it is.
    static constexpr double kMostMended = 0.3;
    // A frame with more drawables changed than this is in motion (balls in play): nothing is kept,
    // as little stands still for long and what does would be made and mended over and over.
    // Nor is anything kept until the frames have been out of motion for a while (in play the balls
    // do not move in the frames between two physics ticks).
    static constexpr std::size_t kMostMoving = 16;
    static constexpr int kQuietFrames = 8;

    StillLayer() = default;
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // One drawable of the frame: which, and its look (with its place, clip and alpha).
    struct Item {
        const void* drawable = nullptr;
        std::uint64_t look = 0;
        bool operator==(const Item&) const = default;
    };
    enum class Action {
        Draw,  // nothing kept: every drawable draws itself
        Copy,  // the texture shows the first `kept` drawables as they are
        Mend,  // it does once the changed ones (changed()) are mended
        Make,  // the texture is to be drawn now, from the first `kept` drawables
    };
    struct Plan {
        Action action = Action::Draw;
        std::size_t kept = 0;
    };
    // Plans a frame: the screen's look, the frame's drawables up to the first that cannot tell its
    // look, and how many it has in all (the others count as changing). The first drawables are kept once they have been
    // the same drawables, few of them changing and none of those over much of the screen, for the last three frames.
    Plan Next(std::uint64_t screen, std::span<const Item> items, std::size_t drawables, int screenPixels);
    // The kept drawables that changed (Mend), and the area each drew in the texture.
    const std::vector<std::size_t>& changed() const { return mChanged; }
    const DrawnArea& keptArea(std::size_t i) const { return mKeptAreas[i]; }

    // The texture to draw the kept drawables into, of the screen's size and format (made anew for
    // another screen); null when it cannot be made.
    SDL_Texture* Target(RenderContext& context);
    SDL_Texture* texture() const { return mTexture; }
    // The texture now shows the first `count` drawables of the frame planned last, which drew there.
    void Made(std::size_t count, std::span<const DrawnArea> areas);
    // The changed drawables are mended in the texture, where they now drew.
    void Mended(std::span<const DrawnArea> changedAreas);
    // The mending was given up: the texture shows nothing any longer.
    void Drop() { mKept.clear(); }
    // What every drawable of the frame planned last drew (those kept: what they drew in the texture).
    void Drawn(std::span<const DrawnArea> areas);

    // Whether what the drawables drew is of use to the next plan (not while the frames are in motion).
    bool Measuring() const { return mQuiet >= kQuietFrames - 1; }

    // How many times the texture was drawn whole, and mended.
    std::int64_t makeCount() const { return mMakeCount; }
    std::int64_t mendCount() const { return mMendCount; }

private:
    bool Large(const DrawnArea& area) const;
    void Release();

    int mScreenPixels = 1;
    std::uint64_t mScreen = 0;            // the last frame's screen
    std::vector<Item> mBefore;            // and drawables
    std::vector<DrawnArea> mAreasBefore;  // and what they drew
    std::size_t mStillBefore = 0;         // how many first drawables the last frame kept still
    int mQuiet = 0;                       // frames out of motion in a row
    std::vector<Item> mFrame;             // this frame's
    std::uint64_t mKeptScreen = 0;
    std::vector<Item> mKept;  // the drawables the texture shows, as it shows them
    std::vector<DrawnArea> mKeptAreas;
    std::vector<std::size_t> mChanged;
    SDL_Texture* mTexture = nullptr;
    std::uint64_t mContextSerial = 0;
    int mWidth = 0, mHeight = 0;
    std::int64_t mMakeCount = 0, mMendCount = 0;
};

}  // namespace engine
