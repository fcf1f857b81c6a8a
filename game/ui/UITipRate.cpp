/*
 * Turns a star switched on into a single rating, pays the coins, shows the thanks and then closes
 * from a coroutine. BeforeShow clears the previous answer, so the same prompt can be shown again.
 */
#include "game/ui/UITipRate.h"

#include "ads/RateController.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataUser.h"
#include "game/ui/UIControl.h"

void UITipRate::Init() {
    // The handler table needs exactly five stars; with another count init stays false and the next
    // show tries again.
    if (mStars.size() != 5) return;
    void (UITipRate::*handlers[5])(bool) = {&UITipRate::StarOne, &UITipRate::StarTow, &UITipRate::StarThree,
                                            &UITipRate::StarFour, &UITipRate::StarFive};
    engine::Ref<UITipRate> self(this);
    for (int i = 0; i < 5; ++i) {
        mStars[i]->onValueChanged.AddListener([self, handler = handlers[i]](bool isOn) {
            if (UITipRate* tip = self.Get()) (tip->*handler)(isOn);
        });
    }
    init = true;
}

void UITipRate::BeforeShow() {
    if (!init) Init();
    mAnswered = false;
    for (engine::Toggle* star : mStars) {
        star->SetIsOnWithoutNotify(false);
        star->SetInteractable(true);
    }
    if (mAsk) mAsk->SetActive(true);
    if (mThanks) mThanks->SetActive(false);
}

void UITipRate::StarOne(bool isOn) {
    if (isOn) StarMark(1);
}
void UITipRate::StarTow(bool isOn) {
    if (isOn) StarMark(2);
}
void UITipRate::StarThree(bool isOn) {
    if (isOn) StarMark(3);
}
void UITipRate::StarFour(bool isOn) {
    if (isOn) StarMark(4);
}
void UITipRate::StarFive(bool isOn) {
    if (isOn) StarMark(5);
}

void UITipRate::StarMark(int num) {
    if (mAnswered) return;
    // Set before the rating and payment, so a further star in the same show neither rates nor pays
    // again.
    mAnswered = true;
    engine::Debug::Log("Starnum: " + std::to_string(num));
    RateController::Instance()->Rate(num);
    DataUser::Instance()->AddCoins(kRateCoins);
    // The caller's close callback is moved out and wrapped: it still runs first, then the coin
    // displays refresh, after the prompt has closed.
    Callback before = std::move(afterCloseCallback);
    afterCloseCallback = [before = std::move(before)] {
        if (before) before();
        if (UIControl* control = UIControl::gUIControl) control->UpdateCionsState();
    };
    ShowThanks(num);
    mCloseAfterThanks = StartCoroutine(CloseAfterThanks());
}

void UITipRate::ShowThanks(int num) {
    for (std::size_t i = 0; i < mStars.size(); ++i) {
        // Lights the stars below num without calling their handlers: for 3, indices 0 to 2 are
        // lit.
        mStars[i]->SetIsOnWithoutNotify(static_cast<int>(i) < num);
        mStars[i]->SetInteractable(false);
    }
    if (mAsk) mAsk->SetActive(false);
    if (mThanks) mThanks->SetActive(true);
}

engine::Routine UITipRate::CloseAfterThanks() {
    co_await engine::WaitForSeconds{kThanksSeconds};
    Close(true);
}

void UITipRate::IgnoreRate() {
    RateController* rate = RateController::Instance();
    // Dismissing records 0 only when no rating exists, so an earlier one is not overwritten.
    if (!rate->rated()) rate->Rate(0);
}

// Does nothing while GetFloatSonDialog returns any dialog. Otherwise the pending thanks routine is
// stopped first, so its own Close does not follow this one.
void UITipRate::DoClose() {
    if (!GetFloatSonDialog().empty()) return;
    // While it says thank you, the back key only closes it sooner.
    StopCoroutine(mCloseAfterThanks);
    IgnoreRate();
    Close(true);
}
