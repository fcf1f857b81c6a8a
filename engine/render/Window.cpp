#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/GraphicsDevices.h"

namespace engine {

namespace {

// The GL_RENDERER string of the GL context SDL's OpenGL renderer made current; empty if none.
std::string GlRendererString() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

Window::Window(const std::string& title, int width, int height, RendererChoice choice, bool fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("cannot start video: ") + SDL_GetError());
        return;
    }
    mVideoStarted = true;
    mWindow = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u));
    if (mWindow) sMain = mWindow;
    if (!mWindow) {
        Debug::LogError(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(mWindow, 180, 320);
    CreateRenderer(choice);
    if (!mRenderer) {
        Debug::LogError(std::string("cannot create a renderer: ") + SDL_GetError());
        return;
    }
    Debug::Log("drawing with SDL's " + rendererName() + " renderer");
    if (fullscreen) Debug::Log("the window opens on the desktop's full screen");
}

void Window::CreateRenderer(RendererChoice choice) {
    // Loading OpenGL maps some 100 MB and starts the rasteriser's threads, which stay for the life
    // of the process: where only a CPU could draw it, OpenGL is never loaded.
    if (choice == RendererChoice::Auto) {
        const GraphicsDevices devices = GraphicsDevices::Read();
        if (GuessOpenGlDevice(devices) == OpenGlDevice::Cpu) {
            Debug::Log("OpenGL would run on a CPU rasteriser (" + devices.Describe() +
                       "): SDL's software renderer draws instead");
            choice = RendererChoice::Software;
        }
    }
    if (choice != RendererChoice::Software) {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (mRenderer && choice == RendererChoice::Auto && rendererName().rfind("opengl", 0) == 0) {
            const std::string gl = GlRendererString();
            if (IsCpuRasteriser(gl)) {
                Debug::Log("OpenGL runs on a CPU rasteriser (" + gl + "): SDL's software renderer draws instead");
                SDL_DestroyRenderer(mRenderer);
                mRenderer = nullptr;
            }
        }
        if (mRenderer) return;
        if (choice == RendererChoice::Gpu) Debug::LogWarning(std::string("no GPU renderer: ") + SDL_GetError());
    }
    // Without this SDL hands the software renderer's picture to an OpenGL renderer of its own (a
    // CPU rasteriser where there is no GPU: OpenGL's threads drawing every frame); on X11 the
    // window's shared-memory image is the one to use.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
}

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    if (!mRenderer || SDL_GetRendererInfo(mRenderer, &info) != 0 || !info.name) return "";
    return info.name;
}

Window::~Window() {
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    // Another window may have been opened since, so sMain is cleared only if it still points here.
    if (mWindow && sMain == mWindow) sMain = nullptr;
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateSize(int& width, int& height) {
    int w = 0, h = 0;
    if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &w, &h);
    if (w <= 0 || h <= 0) {
        width = Screen::width;
        height = Screen::height;
        return;
    }
    const int lw = std::min(w, static_cast<int>(static_cast<float>(h) * kMaxAspect));
    if (lw != mLogicalW || h != mLogicalH) {
        mLogicalW = lw;
        mLogicalH = h;
        SDL_RenderSetLogicalSize(mRenderer, lw, h);
    }
    // The window's own size changed events (a switch to full screen sends them frames later) set
    // the screen to the whole window; the game's screen is the drawing area.
    if (Screen::width != lw || Screen::height != h) Screen::SetSize(lw, h);
    width = mLogicalW;
    height = mLogicalH;
}

}  // namespace engine
