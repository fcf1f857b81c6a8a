#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("cannot start video: ") + SDL_GetError());
        return;
    }
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) {
        Debug::LogError(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mRenderer) Debug::LogError(std::string("cannot create a renderer: ") + SDL_GetError());
}

Window::~Window() {
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mWindow || mRenderer) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Render() {
    if (!mRenderer) return;
    SDL_SetRenderDrawColor(mRenderer, 24, 26, 40, 255);
    SDL_RenderClear(mRenderer);
    SDL_RenderPresent(mRenderer);
}

}  // namespace engine
