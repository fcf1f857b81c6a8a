// A replayable script of a player's input: frame-stamped taps, drags, presses, moves, releases,
// back-key presses and the window minimised and restored, requests for screenshots, and checks of
// the screen on top, one per line. Written by InputRecorder from a real
// game and played by InputScriptPlayer into the scripted input, so a game replays frame for frame.
//
//   # comment                      seed 7                 screen 720 1280
//   120 tap 360 700                130 drag 360 640 200 500 6
//   300 down 100 200               301 move 120 180       302 up 120 180
//   400 key back                   410 key f11            415 key alt+enter
//   416 keydown left               450 keyup left         460 key enter
//   470 pad a                      480 paddown right      490 padup right
//   495 stick -0.8 0               499 stick 0 0
//   420 screenshot home.png        430 show UITipGuide
//   440 expect UITipGuide          500 window minimise            560 window restore
//
// Frames count from 1, the program's first frame. Positions are window pixels from the top-left of
// the screen named by `screen` (720 x 1280 when absent) and are scaled to the screen that plays them.
// A drag presses at its first point, moves to its second over its frame count and releases a frame
// later; a tap releases one frame after it presses. `key` presses a key (the back key, F11, the arrows,
// Enter, Space, Tab, F, D) or a chord (Alt+Enter, Shift+Tab) and lets it go a frame later; `keydown`
// and `keyup` press and let go apart, for a key held over frames (what recording writes). `pad`,
// `paddown` and `padup` do the same with a gamepad's buttons (a, b, x, y, back, start, lb, rb and the
// d-pad's up, down, left, right), and `stick X Y` moves its left stick (-1 to 1 each way, y down), where
// it stays until the next stick line. `show` asks the program to open a pop-up by its
// template name, for pictures of pop-ups that no input reaches yet. `expect` names what must be on top
// of the screen once its frame has run (a screen or pop-up by its class name); `window` sends the
// platform's event of the window minimised or restored, read in its own frame.
//
// A script may come from someone else (a shared bug report), so its screenshots are only ever new
// files: a relative path without "..", ending in ".png", written where the program runs and refused
// when the name is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputScript {
    struct Event {
        enum Kind {
            Down,
            Move,
            Up,
            Key,
            KeyDown,
            KeyUp,
            Pad,
            PadDown,
            PadUp,
            Stick,
            Screenshot,
            Show,
            Expect,
            Minimise,
            Restore
        } kind;
        std::int64_t frame = 0;
        Vector2 position;  // window pixels, top-left origin; Stick: where the left stick stands
        std::string file;  // Screenshot: the PNG; Show: the pop-up's template name; Expect: the name on top
        int line = 0;      // of the script's text, for messages
        // Key: the keys pressed together, in this order (a modifier first), and let go the other way round.
        std::vector<KeyCode> keys;
        GamepadButton button = GamepadButton::A;  // Pad, PadDown, PadUp
    };

    std::optional<std::uint32_t> seed;
    Vector2 screen{720, 1280};
    bool screenGiven = false;  // the script named its screen (a record always does)
    // In frame order; events of one frame keep their order in the text.
    std::vector<Event> events;

    // Null with error set to "line N: what is wrong" for the first line that cannot be read.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    // Parse of a file's text; error names the file when it cannot be read.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // The most a script file may hold (an hour's record is a few MB).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
    // A name a screenshot line may write: relative, no ".." in it, ending in ".png".
    static bool IsScreenshotName(std::string_view name);

    // The names a script gives keys and chords (key, keydown, keyup) and gamepad buttons (pad,
    // paddown, padup), in the order the recorder looks for them.
    struct KeyName {
        const char* name;
        std::vector<KeyCode> keys;  // pressed in this order, a modifier first
    };
    struct ButtonName {
        const char* name;
        GamepadButton button;
    };
    static const std::vector<KeyName>& KeyNames();
    static const std::vector<ButtonName>& ButtonNames();
};

}  // namespace engine
