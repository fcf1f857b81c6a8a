// Choosing the window's renderer: the names an option takes, and the OpenGL renderer strings that
// mean a CPU rasteriser (a machine without a GPU), on which the window draws with SDL's software
// renderer instead.
#include "engine/render/RendererChoice.h"

#include <gtest/gtest.h>

namespace rendertest {
namespace {

using engine::RendererChoice;

TEST(RendererChoice, ReadsTheThreeChoicesAndNothingElse) {
    EXPECT_EQ(engine::ParseRendererChoice("auto"), RendererChoice::Auto);
    EXPECT_EQ(engine::ParseRendererChoice("gpu"), RendererChoice::Gpu);
    EXPECT_EQ(engine::ParseRendererChoice("software"), RendererChoice::Software);
    for (const char* other : {"", "GPU", "opengl", "soft", "auto "})
        EXPECT_FALSE(engine::ParseRendererChoice(other)) << other;
}

TEST(RendererChoice, TellsCpuRasterisersFromGpus) {
    const struct {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Mesa Intel(R) Xe Graphics (TGL GT2)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::IsCpuRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

}  // namespace
}  // namespace rendertest
