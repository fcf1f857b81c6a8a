/*
 * Counts requests to leave the foreground and minimises the main window when there is one.
 */
#include "engine/device/TaskMover.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

int sRequests = 0;

}  // namespace

bool TaskMover::MoveTaskToBack() {
    // Counted before the window check, so a headless run's requests count too.
    ++sRequests;
    SDL_Window* window = Window::Main();
    if (!window) {
        Debug::Log("move to background: no window, nothing to minimise");
        return false;
    }
    SDL_MinimizeWindow(window);
    Debug::Log("move to background: window minimised");
    return true;
}

int TaskMover::Requests() { return sRequests; }

}  // namespace engine
