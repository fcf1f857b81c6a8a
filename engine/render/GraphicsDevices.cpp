/*
 * Collects hints about the machine's graphics hardware and judges from them whether OpenGL could
 * run on a GPU. Read fills the struct from the file system and the environment, and
 * GuessOpenGlDevice works on that struct alone. Failed reads count as absent rather than throwing.
 */
#include "engine/render/GraphicsDevices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Mesa reads a boolean variable as true for "1", "y", "yes" and "true", whatever the case.
bool MesaTrue(std::string value) {
    // tolower is defined only for unsigned char values and EOF, so each char is taken as unsigned
    // first.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "1" || value == "y" || value == "yes" || value == "true";
}

// Kernel display drivers with no 3D engine behind them (virtual or plain scan-out adapters): Mesa
// draws on the CPU over them.
bool DisplayOnly(std::string_view driver) {
    constexpr std::array<std::string_view, 12> kDisplayOnly = {
        "vgem",   "vkms",        "simpledrm", "simple-framebuffer", "bochs-drm", "bochs",
        "cirrus", "cirrus-qemu", "qxl",       "hyperv_drm",         "mgag200",   "ast"};
    // Names must match exactly. A driver not in the list counts as a possible GPU, so an unknown
    // one leads to Maybe, not Cpu.
    return std::find(kDisplayOnly.begin(), kDisplayOnly.end(), driver) != kDisplayOnly.end();
}

}  // namespace

GraphicsDevices GraphicsDevices::Read(const std::string& root) {
    namespace fs = std::filesystem;
    GraphicsDevices devices;
    std::error_code ec;
    // When the folder cannot be opened, ec is set and the loop never runs; an error midway ends it
    // with the drivers found so far.
    for (fs::directory_iterator it(root + "/sys/class/drm", ec), end; !ec && it != end; it.increment(ec)) {
        // Connectors (card0-HDMI-A-1) and the version file have no driver of their own.
        std::error_code linkError;
        const fs::path driver = fs::read_symlink(it->path() / "device" / "driver", linkError);
        if (linkError) continue;
        // The link's target ends in the driver's name: a target ending in drivers/i915 gives
        // "i915".
        const std::string name = driver.filename().string();
        // One GPU can have several nodes, such as card0 and renderD128, so each driver name is
        // kept once.
        if (std::find(devices.drmDrivers.begin(), devices.drmDrivers.end(), name) == devices.drmDrivers.end()) {
            devices.drmDrivers.push_back(name);
        }
    }
    devices.nvidiaDevice = fs::exists(root + "/dev/nvidia0", ec);
    devices.libglAlwaysSoftware = Env("LIBGL_ALWAYS_SOFTWARE");
    devices.galliumDriver = Env("GALLIUM_DRIVER");
    return devices;
}

std::string GraphicsDevices::Describe() const {
    std::string text;
    if (drmDrivers.empty()) {
        text = "no DRM device";
    } else {
        text = "DRM drivers:";
        for (const std::string& driver : drmDrivers) text += " " + driver;
    }
    if (nvidiaDevice) text += ", /dev/nvidia0";
    if (!libglAlwaysSoftware.empty()) text += ", LIBGL_ALWAYS_SOFTWARE=" + libglAlwaysSoftware;
    if (!galliumDriver.empty()) text += ", GALLIUM_DRIVER=" + galliumDriver;
    return text;
}

OpenGlDevice GuessOpenGlDevice(const GraphicsDevices& devices) {
    // The environment is asked first because it can force CPU drawing even where a GPU is present.
    if (MesaTrue(devices.libglAlwaysSoftware)) return OpenGlDevice::Cpu;
    constexpr std::array<std::string_view, 3> kCpuGallium = {"llvmpipe", "softpipe", "swr"};
    if (std::find(kCpuGallium.begin(), kCpuGallium.end(), devices.galliumDriver) != kCpuGallium.end()) {
        return OpenGlDevice::Cpu;
    }
    // This comes before the driver list, which may be empty on such a machine and would then give
    // Cpu.
    if (devices.nvidiaDevice) return OpenGlDevice::Maybe;
    // One driver outside the display-only list is enough: {vkms} gives Cpu, {vkms, i915} gives
    // Maybe, and an empty list gives Cpu.
    const bool gpu = std::any_of(devices.drmDrivers.begin(), devices.drmDrivers.end(),
                                 [](const std::string& driver) { return !DisplayOnly(driver); });
    return gpu ? OpenGlDevice::Maybe : OpenGlDevice::Cpu;
}

}  // namespace engine
