/*
 * Turns the argument list into a CommandLine value, stopping at the first thing wrong and leaving
 * one sentence about it in error. Parse walks the arguments once, left to right, and checks the
 * form of a value where it reads it. Problem then judges the finished result: options against each
 * other, and the named folders against the disk. That second step waits for the whole list, so the
 * order of the options does not matter to it. Helpers returning bool use false for failure, while
 * FolderProblem and Problem return the message itself, empty when there is none.
 */
#include "app/CommandLine.h"

#include <filesystem>

#include "engine/core/LocalDate.h"
#include "engine/core/ParseNumber.h"
#include "engine/device/DeviceSettings.h"

namespace brickfall {
namespace {

using engine::ParseNumber;

// Non-empty text given to an option that names a path.
bool NamedPath(const std::string& option, const std::string& path, const char* kind, std::string& error) {
    if (!path.empty()) return true;
    error = option + " needs a " + kind + ", not an empty name";
    return false;
}

// Why folder cannot serve as a folder the game reads or creates; empty when it can.
std::string FolderProblem(const std::string& option, const std::string& folder, bool mustExist) {
    namespace fs = std::filesystem;
    // With an error_code passed in, status does not throw; a path that is not there simply comes
    // back as a not-found status.
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status)) {
        return fs::is_directory(status) ? "" : option + " " + folder + " is a file, not a folder";
    }
    // Separates the two callers: an assets folder is only read, so it must be there already, while
    // a data folder may still be created.
    if (mustExist) return option + " " + folder + " does not exist";
    // A missing folder is made, unless something on its way is a file.
    for (fs::path above = fs::path(folder).parent_path(); !above.empty(); above = above.parent_path()) {
        // The nearest ancestor that exists decides. For saves/a/b with only saves on disk, saves/a
        // is passed over and saves settles it: fine as a folder, a problem as a file.
        const fs::file_status aboveStatus = fs::status(above, ec);
        if (fs::exists(aboveStatus)) {
            if (fs::is_directory(aboveStatus)) return "";
            return option + " " + folder + " is below " + above.string() + ", which is a file";
        }
        // The root is its own parent, so without this stop an absolute path could keep the loop
        // going for ever. A relative path ends at the empty parent instead.
        if (above == above.parent_path()) break;
    }
    // A bare name such as saves gets here without one turn of the loop, because its parent path is
    // empty.
    return "";
}

// What the options ask for together, and the paths they name.
std::string Problem(const CommandLine& cl) {
    // Only an explicit 0 is refused: frames stays at -1 when the option is left out, and a
    // screenshot is then allowed.
    if (cl.frames == 0 && !cl.screenshot.empty()) {
        return "--screenshot needs at least one frame to draw; --frames 0 draws none";
    }
    if (cl.noSave && !cl.headless) return "--no-save runs only with --headless";
    // Empty can only mean the option was not given, since Parse refuses an empty name through
    // NamedPath.
    if (!cl.dataDir.empty()) {
        if (std::string problem = FolderProblem("--data-dir", cl.dataDir, false); !problem.empty()) return problem;
    }
    if (!cl.assetsDir.empty()) return FolderProblem("--assets-dir", cl.assetsDir, true);
    return "";
}

// "WIDTHxHEIGHT" in pixels, each side from 16 to 8192.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
    constexpr int kMin = 16, kMax = 8192;
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    // For 720x1280 the x is at index 3, so the sides are "720" and "1280". An x at the very end is
    // still in range for substr, which then gives an empty string.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < kMin || w > kMax || h < kMin || h > kMax) return false;
    // Written only after both sides have passed, so a refused text leaves the caller's width and
    // height as they were.
    width = w;
    height = h;
    return true;
}

}  // namespace

// Each break below leaves the loop, so nothing after the first error is read, not even a later
// --help. A repeated option replaces the earlier value.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // again as an option. The argument is taken whatever it looks like: "--data-dir
        // --headless" names a folder called --headless. The reference a stays on the option's own
        // text after i has moved, so messages can still name it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--today") {
            if (!value(cl.today)) break;
            if (!engine::LocalDate::Parse(cl.today)) {
                cl.error = "--today takes a date YYYY-MM-DD from 1970 to 9999, like 2019-03-15, not '" + cl.today + "'";
                break;
            }
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--input-script") {
            // The order of the two tests matters: when the value is missing, NamedPath is not
            // called, and so cannot replace "needs a value" with its complaint about an empty
            // name.
            if (!value(cl.inputScript) || !NamedPath(a, cl.inputScript, "file name", cl.error)) break;
        } else if (a == "--record-input") {
            if (!value(cl.recordInput) || !NamedPath(a, cl.recordInput, "file name", cl.error)) break;
        } else if (a == "--no-save") {
            cl.noSave = true;
        } else if (a == "--deliver-notifications") {
            cl.deliverNotifications = true;
        } else if (a == "--art-sheet") {
            cl.artSheet = true;
        } else if (a == "--virtual-gamepad") {
            cl.virtualGamepad = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--frames") {
            if (!value(v)) break;
            // Negative counts are refused although the field uses -1 for no limit; running until
            // quit is had by leaving the option out.
            if (!ParseNumber(v, cl.frames) || cl.frames < 0) {
                cl.error = "--frames takes a whole number of frames, not '" + v + "'";
                break;
            }
        } else if (a == "--seed") {
            if (!value(v)) break;
            // Parsed into a local first, so that cl.seed is set only by a valid number; --seed 0
            // thus stays distinct from no seed at all.
            std::uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                cl.error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                break;
            }
            cl.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir) || !NamedPath(a, cl.dataDir, "folder", cl.error)) break;
        } else if (a == "--assets-dir") {
            if (!value(cl.assetsDir) || !NamedPath(a, cl.assetsDir, "folder", cl.error)) break;
        } else if (a == "--mode") {
            if (!value(v)) break;
            if (v != "endless" && v != "oneshot" && v != "daily") {
                cl.error = "--mode takes endless, oneshot or daily, not '" + v + "'";
                break;
            }
            cl.mode = v;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot) || !NamedPath(a, cl.screenshot, "file name", cl.error)) break;
        } else if (a == "--services" || a == "--maker") {
            // Picks the field to fill, so both options share one check and one message.
            std::string& url = a == "--maker" ? cl.makerUrl : cl.servicesUrl;
            if (!value(url)) break;
            if (!engine::DeviceSettings::IsWebAddress(url)) {
                cl.error = a + " takes an http:// or https:// address, not '" + url + "'";
                break;
            }
        } else if (a == "--offline") {
            cl.offline = true;
        } else if (a == "--fullscreen" || a == "--windowed") {
            // Both options write the same optional, so the last one given wins; with neither it
            // stays unset, which is not the same as false.
            cl.fullscreen = a == "--fullscreen";
        } else if (a == "--screen-size") {
            if (!value(v)) break;
            if (!ParseScreenSize(v, cl.screenWidth, cl.screenHeight)) {
                cl.error = "--screen-size takes WIDTHxHEIGHT in pixels from 16 to 8192, like 720x1280, not '" + v + "'";
                break;
            }
        } else if (a == "--renderer") {
            if (!value(v)) break;
            const auto choice = engine::ParseRendererChoice(v);
            if (!choice) {
                cl.error = "--renderer takes auto, gpu or software, not '" + v + "'";
                break;
            }
            // An unknown word gives no choice and has left the loop above, so the dereference here
            // has a value.
            cl.renderer = *choice;
        } else {
            cl.error = "unknown option '" + a + "'";
            break;
        }
    }
    // A form error keeps its own message instead of being overwritten by Problem. With --help or
    // --version the folders are not looked at, so a missing assets folder does not stand in the
    // way of the help text.
    if (cl.error.empty() && !cl.help && !cl.version) cl.error = Problem(cl);
    return cl;
}

// Adjacent literals join into one string, so every row must carry its own line break. The text is
// not derived from Parse: an option added, renamed or given another range there has to be changed
// here by hand.
std::string CommandLine::Usage() {
    return "Usage: brickfall [options]\n"
           "  --headless          run without a window or sound, 1/60 s of game time per frame\n"
           "  --frames N          quit after N frames\n"
           "  --seed N            seed the random generator (replays a run exactly)\n"
           "  --data-dir DIR      keep the saved game, settings and log in DIR\n"
           "  --assets-dir DIR    load the game's data from DIR\n"
           "  --screenshot PATH   write a PNG of the last frame drawn\n"
           "  --screen-size WxH   the window's size in pixels (headless: the screen's), e.g. 720x1600\n"
           "  --renderer WHICH    the window's renderer: auto (the GPU's, or software where OpenGL would run\n"
           "                      on the CPU), gpu or software\n"
           "  --fullscreen        open on the desktop's full screen this time (F11 or Alt+Enter switch it;\n"
           "                      the last switch is remembered for the next start)\n"
           "  --windowed          open in a window this time\n"
           "  --maker URL         ask the maker's servers at URL: the remote settings (URL/settings.json),\n"
           "                      the analytics collector (URL/collect), the campaigns and the\n"
           "                      classification (URL), over the addresses of device.json\n"
           "  --services URL      fetch the remote settings from URL (over --maker and device.json)\n"
           "  --offline           contact no server at all, whatever --maker, --services or device.json say\n"
           "  --mode MODE         open MODE (endless, oneshot or daily) from home as its button would;\n"
           "                      with --autoplay the bot plays it (oneshot: level after level; daily:\n"
           "                      today's level from the calendar, then the other days it may play)\n"
           "  --autoplay          let the game play itself (it never pays: retries after a lost game)\n"
           "  --input-script FILE replay the taps, drags, keys, pad buttons and screenshots of FILE\n"
           "                      (the format is in the README; a bad line is refused with its number)\n"
           "  --record-input FILE write what you do, with the seed, to FILE for --input-script\n"
           "  --today YYYY-MM-DD  take this day for today (the daily calendar), instead of the clock's\n"
           "  --verbose           show the informational log lines on the terminal too\n"
           "  --no-save           with --headless: save nothing, even when another game uses the data folder\n"
           "  --art-sheet         show the art sample sheet\n"
           "  --virtual-gamepad   (for testing) plug in a virtual gamepad that the input script's pad and stick\n"
           "                      lines press, through SDL's game controller events as a real pad's\n"
           "  --deliver-notifications\n"
           "                      show the game's reminders that are due (see --data-dir) and exit without\n"
           "                      starting the game; for a timer while the game is closed (a running game\n"
           "                      delivers its own: then this does nothing); with --headless they are printed only\n"
           "  --help              show this help\n"
           "  --version           show the version\n";
}

}  // namespace brickfall
