// The graphics system: draws the scene through SDL's renderer each frame (the Render phase), into the
// window or offscreen into a surface (software renderer, for --headless and tests). It can write
// the last frame as a PNG. Particles move on their own (ParticleSimulation), drawn or not.
// The camera is Camera::main(); drawables are drawn in hierarchy order, then by sortingOrder. The
// first drawables of a frame that have stood still are drawn from one kept texture (StillLayer).
// Offscreen, the surface follows Screen's size (a device profile may set it after start-up).
#pragma once

#include <SDL2/SDL_rect.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/StillLayer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Scene;
class Window;
class Drawable;
class RenderContext;

struct RendererOptions {
    bool offscreen = false;
    int width = 0;  // 0: 540 x 960 for a window, 720 x 1280 offscreen
    int height = 0;
    std::string title = Application::productName;
    RendererChoice choice = RendererChoice::Auto;  // the window's renderer
    bool fullscreen = false;                       // the window opens on the desktop's full screen
};

class Renderer final : public EngineSystem {
public:
    static constexpr int kOffscreenWidth = 720;
    static constexpr int kOffscreenHeight = 1280;

    Renderer(Scene& scene, const RendererOptions& options);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Order() const override { return 1000; }
    void BeginFrame() override;
    void Render() override;

    // False when neither the window nor the offscreen surface could be made.
    bool IsReady() const { return mRenderer != nullptr && mContext != nullptr; }
    bool offscreen() const { return mSurface != nullptr; }
    enum class ShotFile {
        Any,  // the path may name an existing file, which is replaced (the player's own --screenshot)
        New,  // only a file this call makes: a name taken by a file, a link or anything else is refused
    };
    // Writes the last frame drawn as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path, ShotFile file = ShotFile::Any);

    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    SDL_Surface* offscreenSurface() const { return mSurface; }
    Window* window() const { return mWindow.get(); }
    RenderContext& context() { return *mContext; }
    const RenderContext& context() const { return *mContext; }
    std::int64_t framesDrawn() const { return mFramesDrawn; }
    int drawablesLastFrame() const { return static_cast<int>(mItems.size()); }
    // How many of them were drawn from the kept texture of the still part of the screen.
    int keptDrawablesLastFrame() const { return static_cast<int>(mKeptLastFrame); }
    const StillLayer& stillLayer() const { return mStill; }

    // Draws the scene into the back buffer without presenting it.
    void DrawScene();

private:
    struct Item {
        Drawable* drawable;
        Affine2 world;
        int clip;
        float alpha;
        int order;
        int sequence;
    };
    void Visit(Transform* t, const Affine2& parent, int clip, float alpha);
    // The look of the screen and of the drawables up to the first that cannot tell (StillLayer).
    std::uint64_t SumUpLooks(Color background, int outW, int outH);
    // Draws items [from, to), measuring what each draws (if asked) unless drawn within an area
    // (clipped to it).
    void DrawItems(std::size_t from, std::size_t to, const SDL_Rect* within = nullptr, bool measure = true);
    // Mends the changed drawables of the kept texture; false when that would mend too much.
    bool Mend(std::size_t kept, Color background);
    bool MakeOffscreen(int width, int height);

    Scene& mScene;
    std::unique_ptr<Window> mWindow;
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<RenderContext> mContext;
    std::vector<Item> mItems;
    std::vector<SDL_Rect> mClips;
    std::vector<StillLayer::Item> mLooks;
    std::vector<DrawnArea> mAreas;  // what each item drew this frame
    std::vector<DrawnArea> mMended;
    std::vector<SDL_Rect> mMendRects;
    std::size_t mMendKept = 0;
    StillLayer mStill;
    std::size_t mKeptLastFrame = 0;
    std::int64_t mFramesDrawn = 0;
    int mWidth = 0, mHeight = 0;
};

}  // namespace engine
