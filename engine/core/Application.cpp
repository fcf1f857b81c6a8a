/*
 * Gives the program-wide settings their starting values and picks the default data folder from the
 * environment.
 */
#include "engine/core/Application.h"

#include <cstdlib>

namespace engine {

std::string Application::persistentDataPath;
int Application::targetFrameRate = 60;
bool Application::headless = false;
bool Application::isFocused = true;
bool Application::isMobilePlatform = true;
bool Application::sQuitRequested = false;

std::string Application::DefaultDataPath() {
    // An empty variable counts as unset. With neither set, the folder is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brickfall";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brickfall";
    return "./brickfall-data";
}

}  // namespace engine
