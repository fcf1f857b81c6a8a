// What the running program knows about itself: where its data folder is, the target frame rate,
// whether it runs headless, and the request to quit. The app sets these from the command line.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    static std::string persistentDataPath;  // the data folder (prefs.json, log, downloads)
    static int targetFrameRate;             // frames per second for the real-clock loop; <= 0: unlimited
    static bool headless;                   // no window, no audio
    static bool isFocused;
    // The device profile is a phone unless told otherwise: the phone-only paths (back key, video
    // buttons) are live on the desktop too.
    static bool isMobilePlatform;
    // The app's own store id (its package name).
    static constexpr const char* identifier = "org.brickfall.game";
    // The name the player sees: the window's title, the title of the game's notifications.
    static constexpr const char* productName = "Brickfall";

    static void Quit() { sQuitRequested = true; }
    static bool QuitRequested() { return sQuitRequested; }
    static void ResetQuit() { sQuitRequested = false; }

    // The default data folder: $XDG_DATA_HOME/brickfall, else ~/.local/share/brickfall.
    static std::string DefaultDataPath();

private:
    static bool sQuitRequested;
};

}  // namespace engine
