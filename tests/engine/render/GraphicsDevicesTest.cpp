// Telling, before OpenGL is loaded, a machine on which only a CPU rasteriser could draw: the DRM
// drivers read from sysfs (connectors and files without a driver are passed over), NVIDIA's own node,
// and the environment that sends Mesa to the CPU.
#include "engine/render/GraphicsDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

namespace rendertest {
namespace {

using engine::GraphicsDevices;
using engine::OpenGlDevice;

// Checks the guess and the reading of devices apart from the real machine. This helper fills a
// GraphicsDevices by hand, so the table test can try drivers and Mesa settings on
// GuessOpenGlDevice directly; the other tests hand GraphicsDevices::Read a temporary folder as the
// root of the file system and look at what it collects there.
GraphicsDevices Devices(std::vector<std::string> drivers, bool nvidia = false, std::string libglAlwaysSoftware = "",
                        std::string galliumDriver = "") {
    GraphicsDevices devices;
    devices.drmDrivers = std::move(drivers);
    devices.nvidiaDevice = nvidia;
    devices.libglAlwaysSoftware = std::move(libglAlwaysSoftware);
    devices.galliumDriver = std::move(galliumDriver);
    return devices;
}

TEST(GraphicsDevices, GuessesWhereOnlyTheCpuCouldDraw) {
    // One driver that may reach a GPU is enough for Maybe, even beside a virtual one (vkms with
    // amdgpu). A Mesa setting that forces the CPU outweighs a real GPU, while "0" and zink leave
    // the answer at Maybe.
    const struct {
        const char* what;
        GraphicsDevices devices;
        OpenGlDevice expected;
    } cases[] = {
        {"no DRM device at all (a container, Xvfb)", Devices({}), OpenGlDevice::Cpu},
        {"an Intel GPU", Devices({"i915"}), OpenGlDevice::Maybe},
        {"an AMD GPU beside a virtual one", Devices({"vkms", "amdgpu"}), OpenGlDevice::Maybe},
        {"only virtual and scan-out adapters", Devices({"vgem", "simpledrm", "bochs-drm", "qxl"}), OpenGlDevice::Cpu},
        {"a virtio GPU, which may pass 3D through", Devices({"virtio_gpu"}), OpenGlDevice::Maybe},
        {"NVIDIA's driver without a DRM node", Devices({}, true), OpenGlDevice::Maybe},
        {"a GPU, but Mesa told to draw on the CPU", Devices({"i915"}, false, "1"), OpenGlDevice::Cpu},
        {"the same told in words", Devices({"i915"}, false, "True"), OpenGlDevice::Cpu},
        {"Mesa told not to", Devices({"i915"}, false, "0"), OpenGlDevice::Maybe},
        {"llvmpipe asked for by name", Devices({"amdgpu"}, false, "", "llvmpipe"), OpenGlDevice::Cpu},
        {"softpipe asked for by name", Devices({"amdgpu"}, false, "", "softpipe"), OpenGlDevice::Cpu},
        {"zink, which draws through Vulkan on the GPU", Devices({"amdgpu"}, false, "", "zink"), OpenGlDevice::Maybe},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::GuessOpenGlDevice(c.devices), c.expected) << c.what;
}

TEST(GraphicsDevices, ReadsTheDriverOfEachDrmNodeOnce) {
    namespace fs = std::filesystem;
    testsupport::TempFolder root;
    const fs::path drm = root.Path() / "sys/class/drm";
    const fs::path drivers = root.Path() / "sys/bus/pci/drivers";
    fs::create_directories(drivers / "i915");
    fs::create_directories(drivers / "vkms");
    // Builds a node as sysfs lays it out: the driver's name is the last part of the path its
    // "driver" link points to. A null driver leaves the device folder without that link.
    const auto node = [&](const char* name, const char* driver) {
        fs::create_directories(drm / name / "device");
        if (driver) fs::create_directory_symlink(drivers / driver, drm / name / "device" / "driver");
    };
    node("card0", "i915");
    // The same GPU's render node, so i915 is found twice but must be listed once.
    node("renderD128", "i915");
    node("card0-HDMI-A-1", nullptr);  // a connector: its device has no driver link
    node("card1", "vkms");
    // A plain file among the node folders, which has no device below it and must add no driver.
    std::ofstream(drm / "version") << "drm 1.1.0 20060810\n";

    GraphicsDevices devices = GraphicsDevices::Read(root.Path().string());
    // Sorted because a directory listing comes in no promised order.
    std::sort(devices.drmDrivers.begin(), devices.drmDrivers.end());
    EXPECT_EQ(devices.drmDrivers, (std::vector<std::string>{"i915", "vkms"}));
    EXPECT_FALSE(devices.nvidiaDevice);

    fs::create_directories(root.Path() / "dev");
    // The temporary stream creates an empty file and closes it at the end of the statement, so the
    // node exists before the next Read. The first Read ran without a dev folder and had to report
    // no NVIDIA device.
    std::ofstream(root.Path() / "dev/nvidia0");
    EXPECT_TRUE(GraphicsDevices::Read(root.Path().string()).nvidiaDevice);
}

TEST(GraphicsDevices, ReadsNothingUnderAMissingSysfs) {
    testsupport::TempFolder root;
    const GraphicsDevices devices = GraphicsDevices::Read(root.Path().string());
    EXPECT_TRUE(devices.drmDrivers.empty());
    EXPECT_EQ(engine::GuessOpenGlDevice(devices), OpenGlDevice::Cpu);
    // rfind from position 0 can match only at the start, so this asks whether the description
    // begins with these words and leaves the rest of it free.
    EXPECT_EQ(devices.Describe().rfind("no DRM device", 0), 0u);
}

}  // namespace
}  // namespace rendertest
