// What a machine offers OpenGL, read without loading OpenGL: the kernel drivers behind its DRM device
// nodes (/sys/class/drm), NVIDIA's own device node, and the environment that makes Mesa draw on the
// CPU. From that the window tells, before it maps any of the OpenGL stack, a machine on which SDL's
// OpenGL renderer can only run on a CPU rasteriser (no GPU, or only a virtual display adapter).
#pragma once

#include <string>
#include <vector>

namespace engine {

struct GraphicsDevices {
    std::vector<std::string> drmDrivers;  // the kernel driver of each DRM device node (i915, amdgpu, vkms, ...)
    bool nvidiaDevice = false;            // /dev/nvidia0: NVIDIA's driver, which needs no DRM node
    std::string libglAlwaysSoftware;      // LIBGL_ALWAYS_SOFTWARE
    std::string galliumDriver;            // GALLIUM_DRIVER

    // This machine's, read from /sys/class/drm and /dev under `root` ("" for the real ones) and the environment.
    static GraphicsDevices Read(const std::string& root = "");
    // For the log: "DRM drivers: vkms", "no DRM device", "LIBGL_ALWAYS_SOFTWARE=1", ...
    std::string Describe() const;
};

enum class OpenGlDevice {
    Cpu,    // only a CPU rasteriser can draw: OpenGL is not worth loading
    Maybe,  // a GPU may draw: only OpenGL's own renderer string tells
};

OpenGlDevice GuessOpenGlDevice(const GraphicsDevices& devices);

}  // namespace engine
