// A game screen as the pop-ups over it, home and the root controller see it: the full-screen dialog
// of one game mode. The endless, one-shot and daily screens implement it, each saying once what
// leaving, continuing, retrying and running out of chances mean in its mode, so nothing outside the
// modes asks which mode is played.
#pragma once

#include <optional>
#include <string>

#include "engine/core/LifeToken.h"
#include "game/ui/GameScore.h"
#include "game/ui/UIDialog.h"

class FieldScreen;

class GameScreen : public UIDialog {
public:
    // Where leaving the game goes: home, or the calendar of the daily game; the scene builder hands
    // it in.
    engine::Ref<UIDialog> exitScreen;

    // The screen as its play field sees it.
    virtual FieldScreen* Field() = 0;

    // The game is left, once the screen is on its way out. keepBoard keeps the endless board for
    // later; a one-shot level left in any way moves the player on to the next one.
    virtual void GameBackHome(bool keepBoard) = 0;
    // A lost game goes on (a continue was paid for with coins or a video).
    virtual void GameContinue() = 0;
    // The game starts again.
    virtual void GameRetry() = 0;
    // The one-more-chance countdown of a lost game ran out: the mode's next step.
    virtual void OneMoreChanceRanOut() = 0;
    // The continue pop-up is up (and no rating prompt came with it): what the mode offers over it.
    virtual void OfferAfterLoss() {}
    // How the game just lost ended, for its game-over pop-up; none where the mode keeps no score.
    virtual std::optional<FinalScore> LostGameScore() const { return std::nullopt; }
    // The coin balance changed: the mode's screens show it anew.
    virtual void RefreshCoins();

    // What home's button of the mode reports under "GameModePlayTimes"; nothing when empty.
    virtual std::string PlayTimesEvent() const { return {}; }
    // The event a one-more-chance video's outcome is reported under; nothing when empty.
    virtual std::string OneMoreChanceVideoEvent() const { return {}; }
};
