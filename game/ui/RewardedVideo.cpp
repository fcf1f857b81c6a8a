#include "game/ui/RewardedVideo.h"

#include "engine/core/Application.h"
#include "game/ui/UIControl.h"

bool CanWatchVideo() { return false; }

void WatchGiftVideo() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !engine::Application::isMobilePlatform) return;
    if (CanWatchVideo()) {
        control->ShowVideoOpen();
    } else {
        control->ShowVideoUnavailable();
    }
}
