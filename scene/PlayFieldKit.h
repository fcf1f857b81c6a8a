// The pieces every game screen's layout shares: the field frame (its back, walls, bottom border and
// the mask the bricks are drawn in), the launcher with its display ball, count and aiming line, the
// power-up, speed-up and balls-down buttons, the banners and the drag hint. Sizes are canvas units;
// a field's origin is its dead line, with its left wall at x = 0.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine
class Player;

namespace playfield_kit {

constexpr float kTopWall = 790;
constexpr float kLauncherY = -60;
constexpr float kBottomBorderTop = -80;
// Where a field's origin stands above the bottom of the canvas.
constexpr float kFieldOriginY = 250;
// Physics layers of the bottom border and the dead line (the others come from LayerManager).
constexpr int kLayerBottomBorder = 13;
constexpr int kLayerDeadLine = 14;

struct Field {
    engine::GameObject* field = nullptr;
    engine::Transform* mask = nullptr;  // the board goes under it: bricks are drawn inside the field only
    engine::Image* back = nullptr;      // the field's panel
};
// The screen's background picture, filling it; build it first.
engine::GameObject* BuildScreenBackground(engine::Transform* screen);
// A field of the given width, centred at the bottom of the screen.
Field BuildField(engine::Transform* screen, float width);
// The background and the field's panel drawn once into one picture (they never change).
void MakeStaticBackdrop(engine::GameObject* background, const Field& field);
// The dead line across the field: its trigger between the heights bottom and top, and its look at
// lookY. A brick or item entering the trigger is reported by the dead-line check the caller adds to
// the returned object. Build it before the board: its look goes under the bricks.
engine::GameObject* BuildDeadLine(const Field& frame, float width, float lookY, float bottom, float top);

// The board's rect under the field's mask, standing at the top wall with a brick container whose
// origin is the centre of the bottom-left cell; returns the container (the board is its parent).
engine::Transform* BuildBoardObject(engine::Transform* mask, float width, float cell);

// Builds the launcher's scene under a new object at the launcher's place in the field and adds a
// launcher of type L to it, wired to its gun, display ball, count and aiming line.
template <class L>
L* BuildLauncher(engine::Transform* field, float width);
engine::GameObject* BuildLauncherObject(engine::Transform* field, float width);
void WireLauncher(Player* player, engine::GameObject* launcher, engine::Transform* field);

// The field's flourishes, which only show: faint trails behind the launcher's balls, the screen's
// shake and flash on a multi-break, the "Board clear!" call-out over the field; wired to the launcher.
void BuildFieldEffects(engine::Transform* screen, const Field& field, Player* player);

struct ButtonActions {
    std::function<void()> bricksCutValue, bricksCutRow, fallDown, speedUp;
};
// The two power-ups (halve every brick, break the bottom row) with their prices and their masks for
// a volley, and the balls-down and speed-up buttons that pop in during one.
void BuildButtons(engine::Transform* screen, Player* player, ButtonActions actions);

// A banner across the screen, played forward to show and backwards to hide; with subtitle given it
// is taller and holds a second line.
engine::TweenAnimation* BuildBanner(const char* name, engine::Transform* screen, float y, const std::string& title,
                                    engine::Text** subtitle);

// The head-up display's pause button on its left and coin balance on its right; returns the balance.
engine::Text* BuildPauseAndCoins(engine::Transform* hud, std::function<void()> onPause);

// Where the drag hint stands: its centre's offset from the bottom centre of the screen, below the
// field, where no brick is ever drawn.
constexpr float kDragGuideX = 140;
constexpr float kDragGuideY = 90;
// The hand that shows how to aim, with its line, below the field beside the launcher.
engine::GameObject* BuildDragGuide(engine::Transform* screen);

template <class L>
L* BuildLauncher(engine::Transform* field, float width) {
    engine::GameObject* launcher = BuildLauncherObject(field, width);
    L* player = launcher->AddComponent<L>();
    WireLauncher(player, launcher, field);
    return player;
}

}  // namespace playfield_kit
