/*
 * Ends a volley by raising the result on the one-shot screen, and blocks aiming by that screen's
 * state; without the screen, VolleyOver does nothing.
 */
#include "game/modes/PlayerOneShot.h"

#include "game/modes/UIGameOneShot.h"
#include "game/ui/UIControl.h"

namespace {
UIGameOneShot* Screen() {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameOneshot : nullptr;
}
}  // namespace

void PlayerOneShot::VolleyOver() {
    if (UIGameOneShot* screen = Screen()) screen->ShowOneShotWin();
}

// LevelFinished is virtual, so a derived launcher can answer for its own screen while keeping this
// block.
bool PlayerOneShot::InputBlocked() const { return Player::InputBlocked() || !mRecycleBalls.empty() || LevelFinished(); }

bool PlayerOneShot::LevelFinished() const {
    const UIGameOneShot* screen = Screen();
    return screen && screen->mFinishedGame;
}
