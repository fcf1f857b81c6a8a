// The part of a frame that stands still, drawn once and kept: when the first drawables of the frame
// (in drawing order) have drawn the same for the last frames (a game stopped under a pop-up and its
// dim, a screen's backdrop and panels), they are drawn into one opaque texture of the screen's size,
// which later frames copy without blending while those drawables still look the same, drawing only
// the ones after them. The kept pixels are the ones the drawables would draw: the texture is cleared
// as the screen is and drawn by the same calls. Whatever changes among them (a moved or recoloured
// picture, a new text, the window's size) is seen in their looks (Drawable::Look), and the texture is
// made again once they have stood still again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct SDL_Texture;

namespace engine {

class RenderContext;

class StillLayer {
public:
    // The fewest drawables worth keeping: one alone is a single copy already.
    static constexpr std::size_t kFewestKept = 2;

    StillLayer() = default;
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    struct Plan {
        std::size_t kept = 0;  // how many first drawables the texture shows this frame (0: none)
        bool make = false;     // the texture is to be drawn now, from those drawables
    };
    // Plans a frame from its looks: looks[0] sums up the screen, looks[i] the first i drawables; past
    // the first drawable that cannot tell its look there are none. A drawable is kept once the first
    // ones up to it have looked the same in the last three frames (a picture that stops moving is
    // drawn at rest from the second frame it stands still).
    Plan Next(std::span<const std::uint64_t> looks);
    // The texture to draw the kept drawables into, of the screen's size (made anew for another
    // screen); null when it cannot be made.
    SDL_Texture* Target(RenderContext& context);
    // The texture now shows the first `count` drawables of the frame planned last.
    void Made(std::size_t count);
    SDL_Texture* texture() const { return mTexture; }
    // How many times the texture was drawn.
    std::int64_t makeCount() const { return mMakeCount; }

private:
    void Release();

    std::vector<std::uint64_t> mBefore;  // the last frame's looks
    std::size_t mStillBefore = 0;        // how many first drawables the last frame drew as the one before
    std::size_t mKept = 0;               // how many first drawables the texture shows
    std::uint64_t mKeptLook = 0;         // and their look
    std::uint64_t mPlannedLook = 0;      // the look of the drawables planned to be made
    SDL_Texture* mTexture = nullptr;
    std::uint64_t mContextSerial = 0;
    int mWidth = 0, mHeight = 0;
    std::int64_t mMakeCount = 0;
};

}  // namespace engine
