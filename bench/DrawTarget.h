// Where a benchmark's game is drawn: nowhere, offscreen into a 720 x 1280 surface (what headless runs
// draw), or into a window of the desktop's default size through SDL's software renderer and
// presented every frame, as a player's machine without a GPU pays it. The window is an SDL window
// of the video driver in SDL_VIDEODRIVER, SDL's offscreen driver when none is set, and its surface
// is a plain framebuffer, as an X11 window's is (SDL would otherwise present the offscreen driver's
// window through Mesa's software OpenGL, which no player's window does; SDL_FRAMEBUFFER_ACCELERATION
// set by the caller is kept). Under Xvfb with SDL_VIDEODRIVER=x11 the present is a real one.
#pragma once

#include "engine/render/Renderer.h"

namespace bench {

enum class DrawTarget { None, Offscreen, Window };

// The renderer's options for a target (not for None).
engine::RendererOptions RendererOptionsFor(DrawTarget target);

}  // namespace bench
