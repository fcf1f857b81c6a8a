#include "game/ui/UIOneMoreChance.h"

#include <algorithm>
#include <string>

#include "common/Define.h"
#include "engine/core/Application.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GameScreen.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"
#include "services/AnalyticsManager.h"

void UIOneMoreChance::BeforeShow() {
    // Must match the tick constants: 250 ticks at 50 per second take the number from 5 to 0.
    mSeconds = 5;
    ShowSeconds();
    if (mRingImage) mRingImage->fillAmount = 1;
}

void UIOneMoreChance::AfterShow() { mCountDownTimeCoroutine = StartCoroutine(CountDownTime()); }

void UIOneMoreChance::ShowSeconds() {
    if (mCountDownTime) mCountDownTime->text = std::to_string(mSeconds);
}

engine::Routine UIOneMoreChance::CountDownTime() {
    co_await engine::WaitForSeconds{0.5f};
    for (int i = 0; i < kCountDownTicks;) {
        if (mRingImage) {
            mRingImage->fillAmount = static_cast<float>(kCountDownTicks - 1 - i) / static_cast<float>(kCountDownTicks);
        }
        if ((i + 1) % kTicksPerSecond == 0) {
            --mSeconds;
            ShowSeconds();
        }
        co_await engine::WaitForFixedUpdate{};
        // Held: look again every frame; the tick in hand counts once the hold ends.
        while (mPauseCountDownTime || PopUpOverIt()) co_await engine::NextFrame{};
        ++i;
    }
    RunOut();
}

// Pop-ups are drawn in sibling order: any open pop-up after this one stands over it, whichever
// dialog it registered with. One that has started closing has signed out of its dialog and no longer
// counts, as a pop-up registered with this one stops counting then.
bool UIOneMoreChance::PopUpOverIt() {
    engine::Transform* self = transform();
    engine::Transform* layer = self->parent();
    if (!layer) return false;
    for (int i = self->GetSiblingIndex() + 1; i < layer->childCount(); ++i) {
        engine::GameObject* other = layer->GetChild(i)->gameObject();
        auto* popUp = other->activeSelf() ? other->GetComponent<UIFloatDialog>() : nullptr;
        if (!popUp) continue;
        const UIDialog* beneath = popUp->floatParentDialog.Get();
        if (!beneath || std::ranges::find(beneath->GetFloatSonDialog(), popUp) != beneath->GetFloatSonDialog().end()) {
            return true;
        }
    }
    return false;
}

void UIOneMoreChance::RunOut() {
    // The mode's next step: the endless game offers the continue pop-up.
    afterCloseCallback = [lost = game] {
        if (GameScreen* screen = lost.Get()) screen->OneMoreChanceRanOut();
    };
    Close(true);
}

void UIOneMoreChance::OnBackKey() {
    // Only while the countdown runs: before it starts, or once it has ended, there is nothing to decline.
    if (!mCountDownTimeCoroutine.IsRunning()) return;
    mCountDownTimeCoroutine.Stop();
    RunOut();
}

void UIOneMoreChance::SignInFloatSonDialog(UIFloatDialog* floatSon) {
    mPauseCountDownTime = true;
    UIFloatDialog::SignInFloatSonDialog(floatSon);
}

void UIOneMoreChance::SignOutFloatSonDialog(UIFloatDialog* floatSon) {
    UIFloatDialog::SignOutFloatSonDialog(floatSon);
    // With two pop-ups open over this one, closing the first keeps the hold; only an empty list
    // releases it.
    if (floatSonDialog.empty()) mPauseCountDownTime = false;
}

// The endless and the daily game each have an event of their own.
void UIOneMoreChance::SendWatchVideoEvent(const GameScreen* lost, const std::string& paid) {
    const std::string event = lost ? lost->OneMoreChanceVideoEvent() : std::string();
    if (!event.empty()) AnalyticsManager::Instance()->OnEvent(event, paid);
}

void UIOneMoreChance::WatchVideo() {
    UIControl* control = UIControl::gUIControl;
    if (!control || !engine::Application::isMobilePlatform) return;
    if (!CanWatchVideo()) {
        control->ShowVideoUnavailable();
        SendWatchVideoEvent(game.Get(), "false");
        return;
    }
    engine::Ref<UIOneMoreChance> self(this);
    control->ShowVideoToPay([self, lost = game] {
        UIOneMoreChance* dialog = self.Get();
        GameScreen* screen = lost.Get();
        if (screen) screen->GameContinue();
        SendWatchVideoEvent(screen, "true");
        if (!dialog) return;
        dialog->mCountDownTimeCoroutine.Stop();
        dialog->Close(true);
    });
}
