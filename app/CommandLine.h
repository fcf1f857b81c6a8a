// The program's command line: what the player or a test asked for. Parsing never exits the process;
// the caller prints the help or the error. Folders and files named on it are checked here too, so a
// run that could not use them is refused before anything starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RendererChoice.h"

namespace brickfall {

struct CommandLine {
    bool headless = false;
    std::int64_t frames = -1;  // < 0: run until quit
    std::optional<std::uint32_t> seed;
    std::string dataDir;     // empty: the default data folder
    std::string assetsDir;   // empty: found next to the program or in the source tree
    std::string screenshot;  // PNG written after the last frame
    int screenWidth = 0;     // 0: the default window, or the phone's 720 x 1280 headless
    int screenHeight = 0;
    engine::RendererChoice renderer = engine::RendererChoice::Auto;  // the window's
    // --fullscreen or --windowed for this run; none: the stored choice.
    std::optional<bool> fullscreen;
    std::string servicesUrl;  // the remote-settings address; empty: the one of --maker or the device settings
    std::string makerUrl;     // the base of every maker address; empty: the device settings' addresses
    bool offline = false;     // no address at all: the run contacts no server
    bool autoplay = false;
    // The mode opened from home as its button would, "endless", "oneshot" or "daily"; empty: the default.
    std::string mode;
    std::string inputScript;            // replay this input script (taps, drags, keys, screenshots)
    std::string recordInput;            // write the player's input to this script as the game runs
    std::string today;                  // "YYYY-MM-DD": the day the game takes for today; empty: the clock
    bool verbose = false;               // show the informational log lines on the terminal too
    bool noSave = false;                // headless only: read the data folder, write nothing (also when it is in use)
    bool artSheet = false;              // show the art sample sheet instead of the game
    bool virtualGamepad = false;        // plug in SDL's virtual gamepad; the input script's pad lines drive it
    bool deliverNotifications = false;  // deliver the due notifications of the data folder and exit
    bool help = false;
    bool version = false;
    std::string error;  // non-empty when the arguments could not be understood

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace brickfall
