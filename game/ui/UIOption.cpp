/*
 * Wires the option switches to the speaker, the settings store and the root controller, which also
 * opens the guide and the privacy dialog; whatever needs the controller does nothing while there
 * is none.
 */
#include "game/ui/UIOption.h"

#include "ads/FBSdk.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataSetting.h"
#include "game/sound/Speaker.h"
#include "game/ui/SoundToggles.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"

void UIOption::Start() {
    if (mGDPRBtn) mGDPRBtn->SetActive(false);
    BindSoundToggles(
        ToggleSound, ToggleMusic, [this](bool isOn) { ClickToggleSound(isOn); },
        [this](bool isOn) { ClickToggleMusic(isOn); });
    // Bound first and then set to the stored switch, as the sound switches are.
    if (ToggleAimGuide) {
        ToggleAimGuide->onValueChanged.AddListener([this](bool isOn) { ClickToggleAimGuide(isOn); });
        // If this raises the listener, it only writes the stored value back unchanged.
        ToggleAimGuide->SetIsOn(DataSetting::Instance()->GetAimGuide());
    }
}

void UIOption::ClickToggleSound(bool isOn) { Speaker::Instance()->SetGameSound(isOn); }

void UIOption::ClickToggleMusic(bool isOn) {
    if (UIControl* control = UIControl::gUIControl) control->ControlGameMusic(isOn);
}

void UIOption::ClickToggleAimGuide(bool isOn) { DataSetting::Instance()->SetAimGuide(isOn); }

void UIOption::HowToPlay() {
    if (UIControl* control = UIControl::gUIControl) control->ShowGuide();
}

void UIOption::Share() {
    // The callback captures nothing and looks the controller up when it runs, so it stays valid if
    // this pop-up is destroyed before the share ends.
    FBSdk::Instance()->Share([] {
        if (UIControl* control = UIControl::gUIControl) control->ShowLinkCopied();
    });
}

void UIOption::ShowGDPR() {
    if (UIControl* control = UIControl::gUIControl) control->ShowGDPRDialog();
}

void UIOption::AfterShow() {
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}
