// The game's window: portrait, resizable, 540 x 960 by default on a desktop. Owns the SDL window and
// its renderer and presents each frame.
#pragma once

#include <string>

#include "engine/core/EngineSystem.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Window final : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Opens the window; on failure logs and leaves IsOpen() false.
    explicit Window(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int Order() const override { return 1000; }
    void Render() override;

    bool IsOpen() const { return mWindow != nullptr; }
    SDL_Window* sdlWindow() const { return mWindow; }
    SDL_Renderer* sdlRenderer() const { return mRenderer; }

private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

}  // namespace engine
