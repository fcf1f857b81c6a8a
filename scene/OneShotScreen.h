// The one-shot game screen as authored: a level field seven 80-unit cells wide with no dead line
// (a level never ends there), its board and brick container, the launcher, the head-up display (level
// number, score, bricks broken against the target, remaining rows, coins, pause), the power-up,
// speed-up and balls-down buttons, the level-cleared banner and the drag hint.
#pragma once

#include "scene/LevelScreenKit.h"

namespace engine {
class Transform;
}
class UIGameOneShot;

namespace oneshot_screen {

constexpr float kFieldWidth = level_screen_kit::kFieldWidth;

UIGameOneShot* Build(engine::Transform* canvas);

}  // namespace oneshot_screen
