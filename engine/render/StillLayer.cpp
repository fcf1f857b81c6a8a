#include "engine/render/StillLayer.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"

namespace engine {

StillLayer::~StillLayer() { Release(); }

StillLayer::Plan StillLayer::Next(std::span<const std::uint64_t> looks) {
    // How many first drawables drew as in the frame before (each look sums up all before it).
    std::size_t still = 0;
    if (!looks.empty() && !mBefore.empty() && looks[0] == mBefore[0]) {
        const std::size_t known = std::min(looks.size(), mBefore.size());
        while (still + 1 < known && looks[still + 1] == mBefore[still + 1]) ++still;
    }
    const std::size_t steady = std::min(still, mStillBefore);
    mBefore.assign(looks.begin(), looks.end());
    mStillBefore = still;

    const bool keptShown = mKept > 0 && mKept < looks.size() && looks[mKept] == mKeptLook;
    Plan plan;
    if (steady >= kFewestKept && (!keptShown || steady > mKept)) {
        plan = {steady, true};
        mPlannedLook = looks[steady];
    } else if (keptShown) {
        plan = {mKept, false};
    }
    return plan;
}

SDL_Texture* StillLayer::Target(RenderContext& context) {
    const int w = context.screenWidth(), h = context.screenHeight();
    if (w <= 0 || h <= 0) return nullptr;
    if (mTexture && mContextSerial == context.serial() && mWidth == w && mHeight == h) return mTexture;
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

void StillLayer::Made(std::size_t count) {
    mKept = count;
    mKeptLook = mPlannedLook;
    ++mMakeCount;
}

void StillLayer::Release() {
    if (mTexture && RenderContext::IsAlive(mContextSerial)) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
    mKept = 0;
}

}  // namespace engine
