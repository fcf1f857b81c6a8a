/*
 * Turns a tap on one of five star toggles into a rating with a coin reward. BeforeShow wires the
 * toggles on first use, the star handlers pass 1 to 5 to StarMark, and DoClose sends 0 if nothing
 * was rated yet.
 */
#include "game/ui/UITipRate.h"

#include "ads/RateController.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataUser.h"
#include "game/ui/UIControl.h"

void UITipRate::Init() {
    // With any other count init stays false, so the wiring is tried again at the next show.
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
    // Clearing without notifying keeps the reset from running the star handlers.
    for (engine::Toggle* star : mStars) star->SetIsOnWithoutNotify(false);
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
    engine::Debug::Log("Starnum: " + std::to_string(num));
    RateController::Instance()->Rate(num);
    DataUser::Instance()->AddCoins(kRateCoins);
    // The earlier callback is wrapped, not replaced: it runs first, then the coin displays refresh
    // after closing.
    Callback before = std::move(afterCloseCallback);
    afterCloseCallback = [before = std::move(before)] {
        if (before) before();
        if (UIControl* control = UIControl::gUIControl) control->UpdateCionsState();
    };
    Close(true);
}

void UITipRate::IgnoreRate() {
    RateController* rate = RateController::Instance();
    if (!rate->rated()) rate->Rate(0);
}

void UITipRate::DoClose() {
    // An open child dialog blocks closing, and no 0 is sent.
    if (!GetFloatSonDialog().empty()) return;
    IgnoreRate();
    Close(true);
}
