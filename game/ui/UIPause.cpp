#include "game/ui/UIPause.h"

#include "common/Define.h"
#include "engine/core/LifeToken.h"
#include "game/sound/Speaker.h"
#include "game/ui/GameScreen.h"
#include "game/ui/SmartInterstitial.h"
#include "game/ui/SoundToggles.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGiftIcon.h"

void UIPause::Start() {
    BindSoundToggles(
        ToggleSound, ToggleMusic, [this](bool isOn) { ClickToggleSound(isOn); },
        [this](bool isOn) { ClickToggleMusic(isOn); });
}

void UIPause::SetType(int type) {
    mType = type;
    // In the other modes Quit is the way out, since there is no endless board to keep.
    if (mBackHomeBtn) mBackHomeBtn->SetActive(type == kEndlessType);
}

void UIPause::ContinueGame() { Close(true); }

void UIPause::BackHome() { LeaveGame(true); }

void UIPause::Quit() { LeaveGame(false); }

// The game goes to its exit screen (home, or the calendar of a daily game), and once the jump is done
// the smart interstitial comes before the game is left as its mode leaves it.
void UIPause::LeaveGame(bool saveProgress) {
    if (afterJumpToCallback) return;  // already on its way out: a second press does nothing
    GameScreen* screen = game.Get();
    UIDialog* exit = screen ? screen->exitScreen.Get() : nullptr;
    if (!exit) return;
    afterJumpToCallback = [left = game, saveProgress] {
        ShowSmartInterstitialAfterGame();
        if (GameScreen* leftScreen = left.Get()) leftScreen->GameBackHome(saveProgress);
    };
    JumpTo(exit);
}

void UIPause::HowToPlay() {
    if (UIControl* control = UIControl::gUIControl) control->ShowGuide();
}

void UIPause::ClickToggleSound(bool isOn) { Speaker::Instance()->SetGameSound(isOn); }

void UIPause::ClickToggleMusic(bool isOn) {
    if (UIControl* control = UIControl::gUIControl) control->ControlGameMusic(isOn);
}

void UIPause::AfterShow() {
    if (uiGiftIcon) uiGiftIcon->ShowAdIcon();
}
