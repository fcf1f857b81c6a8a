#include "scene/OneShotScreen.h"

#include "engine/ui/Image.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "scene/LevelScreenKit.h"
#include "scene/PlayFieldKit.h"
#include "scene/UiKit.h"

using namespace uikit;
using engine::TextAnchor;

namespace oneshot_screen {
namespace {

void BuildHud(engine::Transform* screen, UIGameOneShot* game) {
    engine::Transform* hud = level_screen_kit::BuildHud(screen, game);
    GameObject* level = MakeRect("Level", hud, {320, 44}, {0, 78}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mLevelText = AddText(level, "", 34, uikit::colors::kGold);
    level_screen_kit::BuildScore(hud, game);
    GameObject* target = MakeRect("Target", hud, {340, 40}, {0, -40}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mTargetText = AddText(target, "", 30, uikit::colors::kTextMuted, TextAnchor::MiddleCenter, false);

    // The completion rate so far: a slim bar that is full at 100 %, with the rate beside it.
    GameObject* rate = MakeRect("Rate", hud, {240, 18}, {-20, -84});
    AddImage(rate, "Textures/UI/progress_bg", Color::White(), engine::ImageType::Sliced)->raycastTarget = false;
    GameObject* fill = MakeFill("Fill", rate->transform());
    engine::Image* fillImage = AddImage(fill, "Textures/UI/progress_fill", Color::White(), engine::ImageType::Filled);
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillOrigin = engine::Image::kOriginLeftSide;
    fillImage->fillAmount = 0;
    fillImage->raycastTarget = false;
    game->mRateFill = fillImage;
    GameObject* rateText = MakeRect("RateText", hud, {90, 30}, {150, -84});
    game->mRateText = AddText(rateText, "0%", 26, uikit::colors::kGold, TextAnchor::MiddleLeft);

    level_screen_kit::BuildRemainRow(hud, game);
}

}  // namespace

UIGameOneShot* Build(engine::Transform* canvas) {
    // No dead line: a level never ends there. The board's rect stands at (0, 790) when a level starts
    // and comes down once, by its floors.
    UIGameOneShot* game = level_screen_kit::Build<UIGameOneShot>(
        canvas, "UIGameOneShot", [](const playfield_kit::Field&) {}, BuildHud);
    game->mCheckpointAnim =
        playfield_kit::BuildBanner("LevelClearedBanner", game->transform(), 120, "Level Cleared!", nullptr);
    return game;
}

}  // namespace oneshot_screen
