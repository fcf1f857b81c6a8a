#include "scene/OneShotScreen.h"

#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "scene/PlayFieldKit.h"
#include "scene/UiKit.h"

using namespace uikit;
using engine::TextAnchor;

namespace oneshot_screen {
namespace {

void BuildBoard(engine::Transform* mask, UIGameOneShot* game) {
    // The board's rect stands at (0, 790) when a level starts and comes down once, by its floors.
    engine::Transform* bricks = playfield_kit::BuildBoardObject(mask, kFieldWidth, BoardOneShot::CELL_SIZE);
    game->mBoard = bricks->parent()->gameObject()->AddComponent<BoardOneShot>();
    game->mBoard->mBrickParent = bricks;
}

void BuildHud(engine::Transform* screen, UIGameOneShot* game) {
    GameObject* hud = MakeRect("Hud", screen, {720, 230}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    game->mCoin = playfield_kit::BuildPauseAndCoins(hud->transform(), [game] { game->PauseGame(); });

    GameObject* level = MakeRect("Level", hud->transform(), {320, 44}, {0, 78}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mLevelText = AddText(level, "", 34, uikit::colors::kGold);
    GameObject* score = MakeRect("Score", hud->transform(), {300, 86}, {0, 18}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mScore = AddText(score, "0", 72, uikit::colors::kText);
    game->mScore->resizeTextForBestFit = true;
    GameObject* target = MakeRect("Target", hud->transform(), {340, 40}, {0, -40}, {0.5f, 0.5f}, {0.5f, 0.5f});
    game->mTargetText = AddText(target, "", 30, uikit::colors::kTextMuted, TextAnchor::MiddleCenter, false);

    // The completion rate so far: a slim bar that is full at 100 %, with the rate beside it.
    GameObject* rate = MakeRect("Rate", hud->transform(), {240, 18}, {-20, -84});
    AddImage(rate, "Textures/UI/progress_bg", Color::White(), engine::ImageType::Sliced)->raycastTarget = false;
    GameObject* fill = MakeFill("Fill", rate->transform());
    engine::Image* fillImage = AddImage(fill, "Textures/UI/progress_fill", Color::White(), engine::ImageType::Filled);
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillOrigin = engine::Image::kOriginLeftSide;
    fillImage->fillAmount = 0;
    fillImage->raycastTarget = false;
    game->mRateFill = fillImage;
    GameObject* rateText = MakeRect("RateText", hud->transform(), {90, 30}, {150, -84});
    game->mRateText = AddText(rateText, "0%", 26, uikit::colors::kGold, TextAnchor::MiddleLeft);

    GameObject* remain = MakeRect("RemainRow", hud->transform(), {190, 70}, {-24, -62}, {1, 0.5f}, {1, 0.5f});
    game->mRemainRow = AddText(remain, "", 24, uikit::colors::kTextMuted, TextAnchor::MiddleCenter, false);
}

}  // namespace

UIGameOneShot* Build(engine::Transform* canvas) {
    GameObject* screen = MakeFill("UIGameOneShot", canvas);
    GameObject* back = playfield_kit::BuildScreenBackground(screen->transform());
    UIGameOneShot* game = screen->AddComponent<UIGameOneShot>();

    const playfield_kit::Field field = playfield_kit::BuildField(screen->transform(), kFieldWidth);
    playfield_kit::MakeStaticBackdrop(back, field);
    BuildBoard(field.mask, game);
    game->mPlayer = playfield_kit::BuildLauncher<PlayerOneShot>(field.field->transform(), kFieldWidth);
    BuildHud(screen->transform(), game);
    playfield_kit::BuildButtons(screen->transform(), game->mPlayer,
                                {[game] { game->BricksCutValue(); }, [game] { game->BricksCutRow(); },
                                 [game] { game->FallDownBalls(); }, [game] { game->BallsSpeedUp(); }});
    game->mDragGuide = playfield_kit::BuildDragGuide(screen->transform());
    game->mCheckpointAnim =
        playfield_kit::BuildBanner("LevelClearedBanner", screen->transform(), 120, "Level Cleared!", nullptr);
    return game;
}

}  // namespace oneshot_screen
