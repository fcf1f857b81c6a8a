#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace engine {

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("cannot start video: ") + SDL_GetError());
        return;
    }
    mVideoStarted = true;
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) {
        Debug::LogError(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(mWindow, 180, 320);
    mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mRenderer) Debug::LogError(std::string("cannot create a renderer: ") + SDL_GetError());
}

Window::~Window() {
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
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
        Screen::SetSize(lw, h);
    }
    width = mLogicalW;
    height = mLogicalH;
}

}  // namespace engine
