// A window that SDL's software renderer draws maps nothing of OpenGL (no libGL, no Mesa driver, no
// LLVM) and starts none of its threads, on a real X11 display: a private Xvfb, where there is no GPU.
// Skipped where Xvfb is not installed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/GraphicsDevices.h"
#include "engine/render/Window.h"

// SDL's X11 driver connects to D-Bus when it starts, and libdbus keeps its read buffer until the
// program ends: a leak of the system's library, not of the engine (which reaches D-Bus only
// through GIO).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace rendertest {
namespace {

// An Xvfb of its own, on the first free display it finds; stopped with the test. It keeps running
// when its last client leaves (an X server resets then, refusing the next window for a moment).
class PrivateDisplay {
public:
    PrivateDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        mPid = fork();
        if (mPid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "540x960x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = mPid > 0 ? read(fds[0], number, sizeof number - 1) : -1;
        close(fds[0]);
        if (got > 0) mName = ":" + std::string(number, static_cast<std::size_t>(got - 1));  // without the newline
    }
    ~PrivateDisplay() {
        if (mPid <= 0) return;
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
    }
    const std::string& name() const { return mName; }

private:
    pid_t mPid = -1;
    std::string mName;
};

bool MapsOpenGl(std::string& which) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        for (const char* part : {"libGL", "libEGL", "libLLVM", "/dri/"}) {
            if (line.find(part) != std::string::npos) {
                which = line.substr(line.rfind(' ') + 1);
                return true;
            }
        }
    }
    return false;
}

TEST(SoftwareWindow, MapsNothingOfOpenGl) {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Auto comes to the software renderer the same way on a machine that shows no GPU.
    std::vector<engine::RendererChoice> choices = {engine::RendererChoice::Software};
    if (engine::GuessOpenGlDevice(engine::GraphicsDevices::Read()) == engine::OpenGlDevice::Cpu) {
        choices.push_back(engine::RendererChoice::Auto);
    }
    for (const engine::RendererChoice choice : choices) {
        SCOPED_TRACE(choice == engine::RendererChoice::Auto ? "auto" : "software");
        engine::Window window("software window test", 540, 960, choice);
        ASSERT_TRUE(window.IsOpen());
        EXPECT_EQ(window.rendererName(), "software");
        SDL_RenderClear(window.sdlRenderer());
        SDL_RenderPresent(window.sdlRenderer());
        std::string which;
        EXPECT_FALSE(MapsOpenGl(which)) << which;
    }
    SDL_Quit();
}

}  // namespace
}  // namespace rendertest
