// The endless game screen as authored: the field (walls, bottom border, dead line, board and brick
// container), the launcher with its display ball, count text and aiming line, the HUD, the power-up,
// speed-up and balls-down buttons, the three banners and the drag hint, wired to UIGame and Player.
#pragma once

namespace engine {
class Transform;
}
class UIGame;

namespace endless_screen {

// Field geometry in canvas units, relative to the field's origin (the dead line, left wall at x = 0).
constexpr float kFieldWidth = 700;
constexpr float kTopWall = 790;
constexpr float kLauncherY = -60;
constexpr float kBottomBorderTop = -80;
constexpr float kDeadLineBottom = 20;
constexpr float kDeadLineTop = 40;
// Where the field's origin stands above the bottom of the canvas.
constexpr float kFieldOriginY = 250;

// Physics layers of the two lines (the others come from LayerManager).
constexpr int kLayerBottomBorder = 13;
constexpr int kLayerDeadLine = 14;

UIGame* Build(engine::Transform* canvas);

}  // namespace endless_screen
