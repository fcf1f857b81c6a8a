#include "scene/ChallengeScreen.h"

#include "game/modes/BoardChallenge.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIGameChallenge.h"
#include "game/playfield/DeadLineCheckChallenge.h"
#include "scene/PlayFieldKit.h"
#include "scene/UiKit.h"

using namespace uikit;
using engine::TextAnchor;

namespace challenge_screen {
namespace {

void BuildBoard(const playfield_kit::Field& field, UIGameChallenge* game) {
    playfield_kit::BuildDeadLine(field, kFieldWidth, kDeadLineLook, kDeadLineBottom, kDeadLineTop)
        ->AddComponent<DeadLineCheckChallenge>();
    // The board's rect stands at (0, 790) when a game starts and comes down by its first floors, then
    // one floor per volley.
    engine::Transform* bricks = playfield_kit::BuildBoardObject(field.mask, kFieldWidth, BoardChallenge::CELL_SIZE);
    game->mBoard = bricks->parent()->gameObject()->AddComponent<BoardChallenge>();
    game->mBoard->mBrickParent = bricks;
}

void BuildHud(engine::Transform* screen, UIGameChallenge* game) {
    GameObject* hud = MakeRect("Hud", screen, {720, 230}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    game->mCoin = playfield_kit::BuildPauseAndCoins(hud->transform(), [game] { game->PauseGame(); });

    TextAt(hud->transform(), "Caption", "Daily Challenge", {320, 44}, {0, 78}, 34, colors::kGold);
    GameObject* score = MakeRect("Score", hud->transform(), {300, 86}, {0, 18}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mScore = AddText(score, "0", 72, colors::kText);
    game->mScore->resizeTextForBestFit = true;

    GameObject* remain = MakeRect("RemainRow", hud->transform(), {190, 70}, {-24, -62}, {1, 0.5f}, {1, 0.5f});
    game->mRemainRow = AddText(remain, "", 24, colors::kTextMuted, TextAnchor::MiddleCenter, false);
}

}  // namespace

UIGameChallenge* Build(engine::Transform* canvas) {
    GameObject* screen = MakeFill("UIGameChallenge", canvas);
    GameObject* back = playfield_kit::BuildScreenBackground(screen->transform());
    UIGameChallenge* game = screen->AddComponent<UIGameChallenge>();

    const playfield_kit::Field field = playfield_kit::BuildField(screen->transform(), kFieldWidth);
    playfield_kit::MakeStaticBackdrop(back, field);
    BuildBoard(field, game);
    game->mPlayer = playfield_kit::BuildLauncher<PlayerChallenge>(field.field->transform(), kFieldWidth);
    BuildHud(screen->transform(), game);
    playfield_kit::BuildButtons(screen->transform(), game->mPlayer,
                                {[game] { game->BricksCutValue(); }, [game] { game->BricksCutRow(); },
                                 [game] { game->FallDownBalls(); }, [game] { game->BallsSpeedUp(); }});
    game->mDragGuide = playfield_kit::BuildDragGuide(screen->transform());
    return game;
}

}  // namespace challenge_screen
