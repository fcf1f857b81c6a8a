// The game's window: portrait, resizable, 540 x 960 by default on a desktop. Owns the SDL window and
// its renderer, chosen as RendererChoice says (the GPU's, or SDL's software renderer where the GPU's
// would be a CPU rasteriser). Each frame it reads the window's size in pixels and gives it to Screen; a window wider
// than 3:4 draws a centred portrait area with bars beside it (SDL's logical size, so mouse and touch
// positions arrive in that area's pixels).
#pragma once

#include <string>

#include "engine/render/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kMaxAspect = 0.75f;  // width / height

    // Opens the window; on failure logs and leaves IsOpen() false.
    // With fullscreen it opens on the desktop's full screen (width x height is its size once windowed).
    explicit Window(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight,
                    RendererChoice choice = RendererChoice::Auto, bool fullscreen = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOpen() const { return mWindow != nullptr && mRenderer != nullptr; }
    SDL_Window* sdlWindow() const { return mWindow; }
    // The game's open window (the last one opened), or null when none is (headless).
    static SDL_Window* Main() { return sMain; }
    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string rendererName() const;

    // Follows the window's size: sets the drawing area and Screen's size. Returns the area's size.
    void UpdateSize(int& width, int& height);

private:
    void CreateRenderer(RendererChoice choice);

    static inline SDL_Window* sMain = nullptr;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    bool mVideoStarted = false;
    int mLogicalW = 0, mLogicalH = 0;
};

}  // namespace engine
