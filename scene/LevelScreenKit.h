// What the two level game screens (the one-shot levels and the daily game) share as authored: the
// screen with its background, a field seven 80-unit cells wide, the level board and its brick
// container, the launcher, the head-up display's strip (pause, coins, score, remaining rows), the
// power-up, speed-up and balls-down buttons and the drag hint. Each screen adds its own parts through
// the hooks, in the order the screen is drawn.
#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "scene/PlayFieldKit.h"
#include "scene/UiKit.h"

class UIGameLevel;

namespace level_screen_kit {

constexpr float kFieldWidth = 560;

// The head-up display's strip along the top of the screen, with the pause button and the coins.
engine::Transform* BuildHud(engine::Transform* screen, UIGameLevel* game);
// The score in the middle of the head-up display.
void BuildScore(engine::Transform* hud, UIGameLevel* game);
// The remaining rows at the right of the head-up display.
void BuildRemainRow(engine::Transform* hud, UIGameLevel* game);
// The power-up, balls-down and speed-up buttons, then the drag hint.
void BuildControls(engine::Transform* screen, UIGameLevel* game, Player* player);

// Builds a level game screen named `name` with its board and launcher types taken from Game's mBoard
// and mPlayer. `decorateField(field)` adds what the field holds besides the board (built before it);
// `buildHud(screen, game)` builds the head-up display.
template <class Game, class DecorateField, class BuildHudParts>
Game* Build(engine::Transform* canvas, const char* name, DecorateField decorateField, BuildHudParts buildHud) {
    using BoardType = std::remove_pointer_t<decltype(Game::mBoard)>;
    using LauncherType = std::remove_pointer_t<decltype(Game::mPlayer)>;
    engine::GameObject* screen = uikit::MakeFill(name, canvas);
    engine::GameObject* back = playfield_kit::BuildScreenBackground(screen->transform());
    Game* game = screen->AddComponent<Game>();

    const playfield_kit::Field field = playfield_kit::BuildField(screen->transform(), kFieldWidth);
    playfield_kit::MakeStaticBackdrop(back, field);
    decorateField(field);
    engine::Transform* bricks = playfield_kit::BuildBoardObject(field.mask, kFieldWidth, BoardType::CELL_SIZE);
    game->mBoard = bricks->parent()->gameObject()->template AddComponent<BoardType>();
    game->mBoard->mBrickParent = bricks;
    game->mPlayer = playfield_kit::BuildLauncher<LauncherType>(field.field->transform(), kFieldWidth);
    playfield_kit::BuildFieldEffects(screen->transform(), field, game->mPlayer);
    buildHud(screen->transform(), game);
    BuildControls(screen->transform(), game, game->mPlayer);
    return game;
}

}  // namespace level_screen_kit
