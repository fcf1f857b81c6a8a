// The one-more-chance pop-up of a lost game: a five-second countdown (text and ring) during which a
// rewarded video buys a continue. When it runs out the pop-up closes into the mode's next step (the
// continue pop-up of the endless game). The countdown holds while another pop-up is open over it, whichever dialog that
// pop-up registered with.
#pragma once

#include <string>

#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIFloatDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameScreen;

class UIOneMoreChance : public UIFloatDialog {
public:
    // Physics ticks of the countdown, and ticks per shown second.
    static constexpr int kCountDownTicks = 250;
    static constexpr int kTicksPerSecond = 50;

    engine::Text* mCountDownTime = nullptr;
    engine::Image* mRingImage = nullptr;
    int mSeconds = 5;
    engine::RoutineHandle mCountDownTimeCoroutine;
    bool mPauseCountDownTime = false;
    engine::Ref<GameScreen> game;  // the lost game, handed in as it opens

    void BeforeShow() override;
    void AfterShow() override;
    void SignInFloatSonDialog(UIFloatDialog* floatSon) override;
    void SignOutFloatSonDialog(UIFloatDialog* floatSon) override;
    // Back declines the video: the countdown ends at once, into the mode's next step.
    void OnBackKey() override;

    void WatchVideo();
    // Whether the video paid out, under the lost game's mode's event.
    static void SendWatchVideoEvent(const GameScreen* lost, const std::string& paid);

private:
    engine::Routine CountDownTime();
    void ShowSeconds();
    // Closes into the mode's next step (the endless game's continue pop-up).
    void RunOut();
    // Whether a shown pop-up is drawn over this one.
    bool PopUpOverIt();
};
