/*
 * Assembles the endless mode's object tree under the canvas and stores in UIGame the pointers to
 * the parts it works with. Build creates the screen and its UIGame first, because the field, the
 * HUD and the button handlers need that component. The field comes next, since the backdrop,
 * launcher and effects are built from it, and then the launcher's Player, which the effects and
 * buttons take.
 */
#include "scene/EndlessScreen.h"

#include "common/Palette.h"
#include "game/modes/UIGame.h"
#include "game/playfield/Board.h"
#include "game/playfield/DeadLineCheck.h"
#include "game/playfield/Player.h"

#include "scene/UiKit.h"

using namespace uikit;
using engine::TextAnchor;

namespace endless_screen {
namespace {

// Fills in the game's board and returns the frame, whose field and mask objects the caller still
// needs.
playfield_kit::Field BuildField(engine::Transform* screen, UIGame* game) {
    const playfield_kit::Field frame = playfield_kit::BuildField(screen, kFieldWidth);
    // The line's look sits at height 0, the field's origin, while its trigger band runs from 20 to
    // 40 units above it.
    playfield_kit::BuildDeadLine(frame, kFieldWidth, 0, kDeadLineBottom, kDeadLineTop)->AddComponent<DeadLineCheck>();

    // The board: its rect stands at (0, 790) when a game starts and moves down one floor per volley.
    GameObject* board = MakeRect("Board", frame.mask, {kFieldWidth, 100}, {0, kTopWall}, {0, 0}, {0, 0});
    // A zero-sized container whose origin lies 50 units right of and above the board's lower left
    // corner, halfway up its 100-unit height, so a brick at local {0, 0} is placed there and not
    // on the corner.
    GameObject* bricks = MakeRect("BrickParent", board->transform(), {0, 0}, {50, 50}, {0, 0}, {0, 0});
    game->mBoard = board->AddComponent<Board>();
    game->mBoard->mBrickParent = bricks->transform();
    return frame;
}

void BuildHud(engine::Transform* screen, UIGame* game) {
    // Anchor and pivot are both top centre, so the HUD hangs from the screen's top edge at any
    // height.
    GameObject* hud = MakeRect("Hud", screen, {720, 230}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    game->mCoin = playfield_kit::BuildPauseAndCoins(hud->transform(), [game] { game->PauseGame(); });

    GameObject* score = MakeRect("Score", hud->transform(), {300, 90}, {0, 30}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mScore = AddText(score, "", 76, palette::kText);
    game->mScore->resizeTextForBestFit = true;
    // The best score's box spans y -62 to -18 and the score's -15 to 75, which leaves only 3 units
    // between them.
    GameObject* best = MakeRect("BestScore", hud->transform(), {320, 44}, {0, -40}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mBestScore = AddText(best, "Best :  ", 30, palette::kTextSoft, TextAnchor::MiddleCenter, false);
    game->mBestScore->resizeTextForBestFit = true;
}

}  // namespace

UIGame* Build(engine::Transform* canvas) {
    GameObject* screen = MakeFill("UIGame", canvas);
    GameObject* back = playfield_kit::BuildScreenBackground(screen->transform());
    UIGame* game = screen->AddComponent<UIGame>();

    const playfield_kit::Field field = BuildField(screen->transform(), game);
    playfield_kit::MakeStaticBackdrop(back, field);
    Player* player = playfield_kit::BuildLauncher<Player>(field.field->transform(), kFieldWidth);
    game->mPlayer = player;
    playfield_kit::BuildFieldEffects(screen->transform(), field, player);
    BuildHud(screen->transform(), game);
    // The four handlers are matched by position and have the same form, so swapping two would
    // still compile but wire the wrong action to a button.
    playfield_kit::BuildButtons(screen->transform(), player,
                                {[game] { game->BricksCutValue(); }, [game] { game->BricksCutRow(); },
                                 [game] { game->FallDownBalls(); }, [game] { game->BallsSpeedUp(); }});
    game->mDragGuide = playfield_kit::BuildDragGuide(screen->transform());
    game->mCheckpointAnim =
        playfield_kit::BuildBanner("CheckpointBanner", screen->transform(), 120, "New Checkpoint!", nullptr);
    game->mResumeChallengeAnim =
        playfield_kit::BuildBanner("ResumeBanner", screen->transform(), 120, "Welcome back!", nullptr);
    // Only this banner hands its text back, through the last argument, so UIGame can change its
    // words; the two above pass nullptr.
    game->mStartCheckpointAnim = playfield_kit::BuildBanner("StartCheckpointBanner", screen->transform(), 120,
                                                            "Let's go!", &game->mStartCheckpointText);
    return game;
}

}  // namespace endless_screen
