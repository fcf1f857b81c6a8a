/*
 * Reads a renderer setting from text and spots CPU rasterisers by searching an OpenGL renderer
 * string for known names.
 */
#include "engine/render/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

// The match is exact and case-sensitive: "GPU" or " gpu" gives nullopt, leaving the fallback to
// the caller.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "gpu") return RendererChoice::Gpu;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

bool IsCpuRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's CPU drivers, Mesa's old software path, Google's and Microsoft's CPU rasterisers.
    constexpr std::array<std::string_view, 6> kCpu = {"llvmpipe", "softpipe",    "software rasterizer",
                                                      "swrast",   "swiftshader", "gdi generic"};
    // Substrings are enough, as drivers add details: "llvmpipe (LLVM, 256 bits)" matches, and an
    // empty string does not.
    return std::any_of(kCpu.begin(), kCpu.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace engine
