// Which of SDL's renderers draws the window. Auto takes the GPU's, unless SDL's OpenGL renderer runs
// on a CPU rasteriser (Mesa's llvmpipe or softpipe, a machine without a GPU): that costs many times
// what SDL's own software renderer does, so the window falls back to it. Gpu and Software force one.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class RendererChoice { Auto, Gpu, Software };

// "auto", "gpu" or "software"; none for anything else.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);
// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU.
bool IsCpuRasteriser(std::string_view glRenderer);

}  // namespace engine
