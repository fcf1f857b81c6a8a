/*
 * Runs the start-up percentage as a coroutine that follows the root controller's progress, then
 * hands over to the completion callback.
 */
#include "game/ui/UILoadingScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UIControl.h"

void UILoadingScene::Loading() {
    gameObject()->SetActive(true);
    StartCoroutine(Progress());
}

engine::Routine UILoadingScene::Progress() {
    while (mProgress < 100) {
        const UIControl* control = UIControl::gUIControl;
        // While there is no controller yet, or its progress has not moved on, the number waits and
        // the loop keeps polling.
        if (control && mProgress < control->mLoadingProgress) ++mProgress;
        if (uiLoadingProgress) uiLoadingProgress->text = std::to_string(mProgress) + "%";
        co_await engine::WaitForFixedUpdate{};
    }
    if (mLoadingCompleteCallback) {
        // Moved out and cleared before the call, so a callback set during the run is not wiped
        // afterwards.
        Callback run = std::move(mLoadingCompleteCallback);
        mLoadingCompleteCallback = nullptr;
        run();
    }
    co_await engine::NextFrame{};
    gameObject()->SetActive(false);
}
