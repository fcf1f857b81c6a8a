#include "scene/ChallengeScreen.h"

#include "game/modes/BoardChallenge.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIGameChallenge.h"
#include "game/playfield/DeadLineCheckChallenge.h"
#include "scene/LevelScreenKit.h"
#include "scene/PlayFieldKit.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace challenge_screen {
namespace {

void BuildHud(engine::Transform* screen, UIGameChallenge* game) {
    engine::Transform* hud = level_screen_kit::BuildHud(screen, game);
    TextAt(hud, "Caption", "Daily Challenge", {320, 44}, {0, 78}, 34, colors::kGold);
    level_screen_kit::BuildScore(hud, game);
    level_screen_kit::BuildRemainRow(hud, game);
}

}  // namespace

UIGameChallenge* Build(engine::Transform* canvas) {
    // The board's rect stands at (0, 790) when a game starts and comes down by its first floors, then
    // one floor per volley.
    return level_screen_kit::Build<UIGameChallenge>(
        canvas, "UIGameChallenge",
        [](const playfield_kit::Field& field) {
            playfield_kit::BuildDeadLine(field, kFieldWidth, kDeadLineLook, kDeadLineBottom, kDeadLineTop)
                ->AddComponent<DeadLineCheckChallenge>();
        },
        BuildHud);
}

}  // namespace challenge_screen
