// The endless game screen as authored: the field (walls, bottom border, dead line, board and brick
// container), the launcher with its display ball, count text and aiming line, the HUD, the power-up,
// speed-up and balls-down buttons, the three banners and the drag hint, wired to UIGame and Player.
#pragma once

#include "scene/PlayFieldKit.h"

namespace engine {
class Transform;
}
class UIGame;

namespace endless_screen {

// Field geometry in canvas units, relative to the field's origin (the dead line, left wall at x = 0).
constexpr float kFieldWidth = 700;
constexpr float kTopWall = playfield_kit::kTopWall;
constexpr float kLauncherY = playfield_kit::kLauncherY;
constexpr float kBottomBorderTop = playfield_kit::kBottomBorderTop;
constexpr float kDeadLineBottom = 20;
constexpr float kDeadLineTop = 40;
constexpr float kFieldOriginY = playfield_kit::kFieldOriginY;

// Physics layers of the two lines (the others come from LayerManager).
constexpr int kLayerBottomBorder = playfield_kit::kLayerBottomBorder;
constexpr int kLayerDeadLine = playfield_kit::kLayerDeadLine;

UIGame* Build(engine::Transform* canvas);

}  // namespace endless_screen
