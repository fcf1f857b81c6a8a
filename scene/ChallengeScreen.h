// The daily game screen as authored: a level field seven 80-unit cells wide with its dead line just
// above the launcher, the board and brick container, the launcher, the head-up display (caption,
// score, remaining rows, coins, pause), the power-up, speed-up and balls-down buttons and the drag
// hint.
#pragma once

#include "scene/LevelScreenKit.h"

namespace engine {
class Transform;
}
class UIGameChallenge;

namespace challenge_screen {

constexpr float kFieldWidth = level_screen_kit::kFieldWidth;
// The dead line's trigger and look, under the lowest row after the entry move and above the launcher.
constexpr float kDeadLineLook = -40;
constexpr float kDeadLineBottom = -36;
constexpr float kDeadLineTop = -18;

UIGameChallenge* Build(engine::Transform* canvas);

}  // namespace challenge_screen
