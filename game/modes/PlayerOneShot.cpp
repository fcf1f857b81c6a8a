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

bool PlayerOneShot::InputBlocked() const {
    const UIGameOneShot* screen = Screen();
    return Player::InputBlocked() || !mRecycleBalls.empty() || (screen && screen->mFinishedGame);
}
