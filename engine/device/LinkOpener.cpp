#include "engine/device/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

std::string& Last() {
    static std::string last;
    return last;
}

}  // namespace

bool LinkOpener::Allowed(const std::string& url) {
    constexpr std::size_t kMaxLength = 2048;
    if (url.size() > kMaxLength) return false;
    if (!url.starts_with("market://details?id=") && !url.starts_with("https://")) return false;
    // Printable ASCII only, and no spaces: the link is one argument, never split or interpreted.
    return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; });
}

const std::string& LinkOpener::LastOpened() { return Last(); }

bool LinkOpener::Open(const std::string& url) {
    if (!Allowed(url)) {
        Debug::LogWarning("link opener: refused '" + url.substr(0, 80) + "'");
        return false;
    }
    Last() = url;
    Debug::Log("link opener: " + url);
    if (Application::headless) return true;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("link opener: xdg-open could not be started");
        return false;
    }
    // xdg-open hands the link over and ends; reap it off the frame thread.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
