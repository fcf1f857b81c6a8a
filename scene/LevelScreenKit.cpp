/*
 * Builds the pieces of the head-up display and the controls that level screens share. BuildHud
 * comes first, since the transform it returns is the parent for the score and the remaining rows.
 * Created texts and the drag hint are stored in the game's fields, while the buttons call back
 * into the same game object.
 */
#include "scene/LevelScreenKit.h"

#include "engine/ui/Text.h"
#include "game/modes/UIGameLevel.h"
#include "game/playfield/Player.h"
#include "scene/UiKit.h"

using namespace uikit;
using engine::TextAnchor;

namespace level_screen_kit {

Transform* BuildHud(Transform* screen, UIGameLevel* game) {
    GameObject* hud = MakeRect("Hud", screen, {720, 230}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    game->mCoin = playfield_kit::BuildPauseAndCoins(hud->transform(), [game] { game->PauseGame(); });
    return hud->transform();
}

void BuildScore(Transform* hud, UIGameLevel* game) {
    GameObject* score = MakeRect("Score", hud, {300, 86}, {0, 18}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mScore = AddText(score, "0", 72, colors::kText);
    // Best fit scales the text to its 300 by 86 rect, so a score with many digits stays inside.
    game->mScore->resizeTextForBestFit = true;
}

void BuildRemainRow(Transform* hud, UIGameLevel* game) {
    // Anchored to the strip's right edge, with the -24 keeping it that far inside.
    GameObject* remain = MakeRect("RemainRow", hud, {190, 70}, {-24, -62}, {1, 0.5f}, {1, 0.5f});
    game->mRemainRow = AddText(remain, "", 24, colors::kTextMuted, TextAnchor::MiddleCenter, false);
}

void BuildControls(Transform* screen, UIGameLevel* game, Player* player) {
    playfield_kit::BuildButtons(screen, player,
                                {[game] { game->BricksCutValue(); }, [game] { game->BricksCutRow(); },
                                 [game] { game->FallDownBalls(); }, [game] { game->BallsSpeedUp(); }});
    // Built after the buttons, so the hint is drawn over them.
    game->mDragGuide = playfield_kit::BuildDragGuide(screen);
}

}  // namespace level_screen_kit
