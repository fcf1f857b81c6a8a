// The keys the game asks about by name; the values are SDL scancodes, so the input layer maps them
// without a table. Back is the phone's back key (Escape serves on a desktop).
#pragma once

namespace engine {

enum class KeyCode : int {
    A = 4,
    D = 7,
    F = 9,
    P = 19,
    R = 21,
    S = 22,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    RightArrow = 79,
    LeftArrow = 80,
    DownArrow = 81,
    UpArrow = 82,
    KeypadEnter = 88,
    LeftShift = 225,
    RightShift = 229,
    LeftAlt = 226,
    RightAlt = 230,
    F1 = 58,
    F11 = 68,
    F12 = 69,
    Back = 270,  // SDL_SCANCODE_AC_BACK
};

}  // namespace engine
