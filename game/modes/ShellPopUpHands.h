// What the self-playing bots of every mode do about the shell's pop-ups that hold any game: a
// full-window ad is closed once it has run to its end, and the consent question is agreed to. A tap
// is a finger's: pressed one frame, released the next, through the scripted input.
#pragma once

namespace engine {
class Transform;
}
class UIControl;

struct ShellPopUpHold {
    bool holding = false;                      // such a pop-up holds the game
    const engine::Transform* press = nullptr;  // the button to tap now, if any
};

ShellPopUpHold ShellPopUpToAnswer(UIControl& control);
// Taps the middle of target; false when no camera shows it.
bool TapButton(const engine::Transform& target);
