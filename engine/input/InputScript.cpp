/*
 * Turns the text of an input script into a list of events in frame order, or into a message about
 * the first line it cannot read. Load reads the file up to a cap and hands the text to Parse,
 * which splits each line into words, takes seed and screen lines at once, and checks the frame,
 * command and word count of the others before reading their values. One line may give several
 * events in later frames, so the list is sorted once all lines are read. The name tables serve
 * both the lookups and the error messages.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/ParseNumber.h"

namespace engine {
namespace {

// Reads two words from `at` on without checking that they exist, so callers check the word count
// first. `out` is written only when both numbers are finite.
bool Point(const std::vector<std::string>& words, std::size_t at, Vector2& out) {
    float x = 0, y = 0;
    if (!ParseNumber(words[at], x) || !ParseNumber(words[at + 1], y)) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out = {x, y};
    return true;
}

// The match is exact, case included. The pointer leads into the table passed in; the tables below
// are static, so it stays good for the whole run.
template <class Table>
auto Find(const Table& table, const std::string& name) -> decltype(&table.front()) {
    for (const auto& entry : table) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

template <class Table>
std::string NamesOf(const Table& table) {
    std::string names;
    // The std::string is needed: a plain entry.name would make this a sum of two char pointers,
    // which does not compile.
    for (const auto& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// How many words each command takes after its name.
int ArgumentCount(const std::string& command) {
    if (command == "tap" || command == "down" || command == "move" || command == "up") return 2;
    if (command == "drag") return 5;
    if (command == "stick") return 2;
    if (command == "key" || command == "keydown" || command == "keyup" || command == "pad" || command == "paddown" ||
        command == "padup" || command == "screenshot" || command == "show" || command == "expect" ||
        command == "window") {
        return 1;
    }
    // Parse reports -1 as an unknown command. A command added above needs its own branch there
    // too, as the last else takes whatever is left for a screenshot.
    return -1;
}

}  // namespace

const std::vector<InputScript::KeyName>& InputScript::KeyNames() {
    using K = KeyCode;
    // A chord's name must be one word without blanks, because Parse splits its lines at white
    // space.
    static const std::vector<KeyName> keys = {
        {"back", {K::Back}},
        {"up", {K::UpArrow}},
        {"down", {K::DownArrow}},
        {"left", {K::LeftArrow}},
        {"right", {K::RightArrow}},
        {"enter", {K::Return}},
        {"space", {K::Space}},
        {"tab", {K::Tab}},
        {"f", {K::F}},
        {"d", {K::D}},
        {"f11", {K::F11}},
        {"alt", {K::LeftAlt}},
        {"shift", {K::LeftShift}},
        {"alt+enter", {K::LeftAlt, K::Return}},
        {"shift+tab", {K::LeftShift, K::Tab}},
    };
    return keys;
}

const std::vector<InputScript::ButtonName>& InputScript::ButtonNames() {
    using B = GamepadButton;
    // Some names, such as back and up, are keys as well; the command (key or pad) decides which
    // table is searched.
    static const std::vector<ButtonName> buttons = {
        {"a", B::A},
        {"b", B::B},
        {"x", B::X},
        {"y", B::Y},
        {"back", B::Back},
        {"start", B::Start},
        {"lb", B::LeftShoulder},
        {"rb", B::RightShoulder},
        {"up", B::DPadUp},
        {"down", B::DPadDown},
        {"left", B::DPadLeft},
        {"right", B::DPadRight},
    };
    return buttons;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Sees `number` by reference, so the message names the line being read when it is called.
    // Blank and comment lines count too.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        // A # cuts the line wherever it stands, even inside a word, so a file name cannot hold
        // one.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Reading by words also drops the carriage return of a Windows line end, which Load leaves
        // in the text.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "seed") {
            std::uint32_t seed = 0;
            if (w.size() != 2 || !ParseNumber(w[1], seed)) return fail("seed takes one whole number");
            script.seed = seed;
            continue;
        }
        if (w[0] == "screen") {
            Vector2 size;
            // The same bounds as the command line's screen size.
            auto fits = [](float side) { return side >= 16 && side <= 8192; };
            // The word count comes first because Point indexes the words unchecked. The lower
            // bound also keeps the player from dividing by zero when it scales positions.
            if (w.size() != 3 || !Point(w, 1, size) || !fits(size.x) || !fits(size.y)) {
                return fail("screen takes a width and a height in pixels from 16 to 8192");
            }
            script.screen = size;
            script.screenGiven = true;
            continue;
        }
        std::int64_t frame = 0;
        // The player counts its first frame as 1, so an event in frame 0 would never be played.
        if (!ParseNumber(w[0], frame) || frame < 1)
            return fail("a line starts with a frame number from 1, not '" + w[0] + "'");
        if (w.size() < 2) return fail("a frame number needs a command after it");
        const std::string& command = w[1];
        const int count = ArgumentCount(command);
        if (count < 0) return fail("unknown command '" + command + "'");
        // The frame and the command are the two words taken off. An exact count lets the branches
        // below index w freely: drag's 5 values are w[2] to w[6].
        if (static_cast<int>(w.size()) - 2 != count) {
            return fail(command + " takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
        }
        auto add = [&](Event::Kind kind, std::int64_t at, Vector2 position = {}, std::string file = {},
                       std::vector<KeyCode> keys = {}) {
            script.events.push_back({kind, at, position, std::move(file), number, std::move(keys)});
        };
        Vector2 a, b;
        if (command == "tap" || command == "down" || command == "move" || command == "up") {
            if (!Point(w, 2, a)) return fail(command + " takes a position x y in pixels");
            if (command == "tap") {
                // `120 tap 360 700` becomes a Down in frame 120 and an Up in frame 121, both at
                // the same point.
                add(Event::Down, frame, a);
                add(Event::Up, frame + 1, a);
            } else {
                add(command == "down" ? Event::Down : command == "move" ? Event::Move : Event::Up, frame, a);
            }
        } else if (command == "drag") {
            int steps = 0;
            // At most ten seconds of moves: a drag is a gesture, and each frame of it is an event.
            if (!Point(w, 2, a) || !Point(w, 4, b) || !ParseNumber(w[6], steps) || steps < 1 || steps > 600) {
                return fail("drag takes x1 y1 x2 y2 and a frame count from 1 to 600");
            }
            add(Event::Down, frame, a);
            // `130 drag 360 640 200 500 6` presses in frame 130, moves in frames 131 to 136 (at i
            // = 3 it is halfway, at 280 570) and releases in 137. Without the cast, i / steps
            // would be a whole-number division and give 0 until the last step.
            for (int i = 1; i <= steps; ++i) add(Event::Move, frame + i, a + (b - a) * (static_cast<float>(i) / steps));
            add(Event::Up, frame + steps + 1, b);
        } else if (command == "key" || command == "keydown" || command == "keyup") {
            const KeyName* key = Find(KeyNames(), w[2]);
            if (!key) return fail(command + " takes " + NamesOf(KeyNames()) + ", not '" + w[2] + "'");
            add(command == "key"       ? Event::Key
                : command == "keydown" ? Event::KeyDown
                                       : Event::KeyUp,
                frame, {}, {}, key->keys);
        } else if (command == "pad" || command == "paddown" || command == "padup") {
            const ButtonName* button = Find(ButtonNames(), w[2]);
            if (!button) return fail(command + " takes " + NamesOf(ButtonNames()) + ", not '" + w[2] + "'");
            add(command == "pad" ? Event::Pad : command == "paddown" ? Event::PadDown : Event::PadUp, frame);
            // `add` has no parameter for a button, so it is set on the event just appended.
            script.events.back().button = button->button;
        } else if (command == "stick") {
            auto inRange = [](float v) { return v >= -1 && v <= 1; };
            if (!Point(w, 2, a) || !inRange(a.x) || !inRange(a.y)) return fail("stick takes x y, each from -1 to 1");
            add(Event::Stick, frame, a);
        } else if (command == "show") {
            add(Event::Show, frame, {}, w[2]);
        } else if (command == "expect") {
            add(Event::Expect, frame, {}, w[2]);
        } else if (command == "window") {
            if (w[2] != "minimise" && w[2] != "restore") {
                return fail("window takes minimise or restore, not '" + w[2] + "'");
            }
            add(w[2] == "minimise" ? Event::Minimise : Event::Restore, frame);
        } else {
            // Only screenshot can get here, since ArgumentCount has turned away unknown commands.
            if (!IsScreenshotName(w[2])) {
                return fail("screenshot takes a relative .png path without '..' (a new file), not '" + w[2] + "'");
            }
            add(Event::Screenshot, frame, {}, w[2]);
        }
    }
    // The player walks the list once, forwards, so it must be in frame order, yet a drag's later
    // events may pass the next line's frame. A stable sort keeps events of one frame in text
    // order, so a press written before a release stays before it.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& x, const Event& y) { return x.frame < y.frame; });
    return script;
}

bool InputScript::IsScreenshotName(std::string_view name) {
    if (name.empty() || name.front() == '/' || !name.ends_with(".png") || name.size() == 4) return false;
    // Checks each part between slashes: `a/../b.png` is refused, while `a..b.png` passes, as only
    // a whole part counts. For the last part find gives npos, which min turns into the name's
    // length, so `start` goes past it and the loop ends.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    // Refuses control characters. Without the cast, bytes of UTF-8 letters would be negative where
    // char is signed and fall below 0x20.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + path;
        return std::nullopt;
    }
    // Read as a stream (the player may hand over a pipe), up to the cap.
    std::string text;
    char buffer[64 * 1024];
    // The last read usually comes up short and sets the fail state, but gcount still tells what
    // arrived; the read after it gives 0 and ends the loop. The text may pass the cap by up to one
    // buffer, which is how the check below tells a file that is too big from one exactly at the
    // cap.
    while (text.size() <= kMaxFileBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > kMaxFileBytes) {
        error = "the input script " + path + " is bigger than the " + std::to_string(kMaxFileBytes >> 20) +
                " MB a script may hold";
        return std::nullopt;
    }
    std::optional<InputScript> script = Parse(text, error);
    if (!script) error = path + " " + error;
    return script;
}

}  // namespace engine
