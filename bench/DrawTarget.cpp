/*
 * Turns a draw target into renderer options; for a window it also sets environment variables that
 * SDL reads at start-up, so call it before SDL's video begins.
 */
#include "DrawTarget.h"

#include <cstdlib>

#include "engine/render/Window.h"

namespace bench {

engine::RendererOptions RendererOptionsFor(DrawTarget target) {
    engine::RendererOptions options;
    options.title = "bench";
    if (target == DrawTarget::Window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // what the caller chose stays
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        options.offscreen = false;
        options.width = engine::Window::kDefaultWidth;
        options.height = engine::Window::kDefaultHeight;
        options.choice = engine::RendererChoice::Software;
        return options;
    }
    // None lands here too and gets offscreen options, so the caller decides not to draw.
    options.offscreen = true;
    options.width = engine::Renderer::kOffscreenWidth;
    options.height = engine::Renderer::kOffscreenHeight;
    return options;
}

}  // namespace bench
