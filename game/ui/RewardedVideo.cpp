/*
 * Sends a video button to the video or to the unavailable tip, by what the ad facade answers at
 * that moment. Without a UIControl neither button does anything.
 */
#include "game/ui/RewardedVideo.h"

#include <utility>

#include "ads/AdSdk.h"
#include "engine/core/Application.h"
#include "game/ui/UIControl.h"

bool CanWatchVideo() { return AdSdk::Instance()->CanWatchVideo(); }

void WatchGiftVideo() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !engine::Application::isMobilePlatform) return;
    if (CanWatchVideo()) {
        control->ShowVideoOpen();
    } else {
        control->ShowVideoUnavailable();
    }
}

void WatchVideoToPay(Callback paid) {
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    if (CanWatchVideo()) {
        control->ShowVideoToPay(std::move(paid));
    } else {
        // paid is dropped here without being run.
        control->ShowVideoUnavailable();
    }
}
