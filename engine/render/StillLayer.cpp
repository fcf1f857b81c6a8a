/*
 * Decides frame by frame whether the first drawables can come from a kept texture, and records
 * what that texture shows. Next compares the frame with the previous one and with the texture, and
 * returns a plan. The caller then draws and reports back through Made or Mended, which copy the
 * looks Next stored, and through Drawn, whose areas serve the next comparison. Next must therefore
 * come first in each frame.
 */
#include "engine/render/StillLayer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

StillLayer::~StillLayer() { Release(); }

// Measured against the screen size Next was last given: on 720 x 1280, an area of 720 x 400 is
// large and one of 720 x 300 is not.
bool StillLayer::Large(const DrawnArea& area) const {
    return static_cast<double>(area.rect.w) * static_cast<double>(area.rect.h) > kMostMended * mScreenPixels;
}

StillLayer::Plan StillLayer::Next(std::uint64_t screen, std::span<const Item> items, std::size_t drawables,
                                  int screenPixels) {
    mScreenPixels = std::max(1, screenPixels);
    // How many first drawables stood still since the last frame: the same ones, few changed, and
    // those over a small part of the screen.
    std::size_t still = 0;
    if (screen == mScreen) {
        const std::size_t known = std::min(items.size(), mBefore.size());
        std::size_t changes = 0;
        for (; still < known && items[still].drawable == mBefore[still].drawable; ++still) {
            if (items[still].look == mBefore[still].look) continue;
            // Stopping here leaves the offending drawable out of the count: a large one changing
            // at index 5 gives 5 still. Small changes pass until the fifth.
            if (++changes > kMostChanged || (still < mAreasBefore.size() && Large(mAreasBefore[still]))) break;
        }
    }
    std::size_t moving = drawables > items.size() ? drawables - items.size() : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Compared place by place, so a drawable inserted at the front makes those after it count
        // as moving too.
        if (i >= mBefore.size() || !(items[i] == mBefore[i])) ++moving;
    }
    // Two comparisons in a row span three frames, so the smaller count wins: 12 now after 5 before
    // gives 5. This must read mStillBefore before it is overwritten below.
    const std::size_t steady = std::min(still, mStillBefore);
    mScreen = screen;
    mBefore.assign(items.begin(), items.end());
    mStillBefore = still;
    mQuiet = moving > kMostMoving ? 0 : std::min(mQuiet + 1, kQuietFrames);
    if (mQuiet < kQuietFrames) {
        // A screen in motion (balls in play) keeps nothing: its texture goes back until a still
        // screen asks for one again.
        if (mQuiet == 0) Release();
        mKept.clear();
        mChanged.clear();
        return {};
    }

    // Whether the texture still shows the same drawables, and which of them changed.
    mChanged.clear();
    bool fits = !mKept.empty() && mKeptScreen == screen && mKept.size() <= items.size();
    for (std::size_t i = 0; fits && i < mKept.size(); ++i) {
        if (items[i].drawable != mKept[i].drawable) {
            fits = false;
        } else if (items[i].look != mKept[i].look) {
            // Compared with what the texture shows, not with the last frame, so a change not yet
            // mended is still found.
            mChanged.push_back(i);
        }
    }
    if (!fits) mChanged.clear();
    const bool mendable = fits && mChanged.size() <= kMostChanged;
    const bool grown = steady > mKept.size();
    // A texture that can still be mended is remade only to cover more drawables; a smaller steady
    // count leaves it in use.
    if (steady >= kFewestKept && (!mendable || grown)) {
        mFrame.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(steady));
        return {Action::Make, steady};
    }
    if (!mendable) return {};
    mFrame.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(mKept.size()));
    return {mChanged.empty() ? Action::Copy : Action::Mend, mKept.size()};
}

SDL_Texture* StillLayer::Target(RenderContext& context) {
    const int w = context.screenWidth(), h = context.screenHeight();
    if (w <= 0 || h <= 0) return nullptr;
    if (mTexture && mContextSerial == context.serial() && mWidth == w && mHeight == h) return mTexture;
    // This also empties the kept list, as a new texture shows nothing until Made is called.
    Release();
    mTexture = SDL_CreateTexture(context.sdl(), context.screenFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!mTexture) {
        Debug::LogWarning(std::string("cannot make the texture of the still part of the screen: ") + SDL_GetError());
        return nullptr;
    }
    mContextSerial = context.serial();
    mWidth = w;
    mHeight = h;
    return mTexture;
}

void StillLayer::Made(std::size_t count, std::span<const DrawnArea> areas) {
    mKeptScreen = mScreen;
    mKept.assign(mFrame.begin(), mFrame.begin() + static_cast<std::ptrdiff_t>(count));
    mKeptAreas.assign(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(count));
    ++mMakeCount;
}

void StillLayer::Mended(std::span<const DrawnArea> changedAreas) {
    // The areas come in the order of changed(): with changes at 1 and 4, the second area belongs
    // to drawable 4. One without an area keeps its old look and is found changed again.
    for (std::size_t k = 0; k < mChanged.size() && k < changedAreas.size(); ++k) {
        const std::size_t i = mChanged[k];
        mKept[i] = mFrame[i];
        mKeptAreas[i] = changedAreas[k];
    }
    ++mMendCount;
}

void StillLayer::Drawn(std::span<const DrawnArea> areas) {
    mAreasBefore.assign(areas.begin(),
                        areas.begin() + static_cast<std::ptrdiff_t>(std::min(areas.size(), mBefore.size())));
}

void StillLayer::Release() {
    // SDL destroys a renderer's textures along with it, so the texture is destroyed here only
    // while its context lives.
    if (mTexture && RenderContext::IsAlive(mContextSerial)) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
    mKept.clear();
}

}  // namespace engine
