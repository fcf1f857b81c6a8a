// The pause pop-up: resume, home (keeps the board), quit, how-to-play and the two switches.
#include "engine/ui/Toggle.h"
#include "game/ui/UIPause.h"
#include "scene/DialogPrefabs.h"
#include "scene/GiftIconWidget.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// Register stores this layout function and runs it for each pop-up the template builds, so the
// dialog pointer held by the buttons belongs to that one copy.
void RegisterPausePopup() {
    // The false asks for no close button in the frame, so this layout gives no way out other than
    // its own buttons.
    popup_template::Register<UIPause>("UIPause", "Paused", {false, {600, 900}}, [](UIPause* dialog, const Popup& p) {
        const Vector2 size{400, 100};
        // The four buttons stand 115 units apart (250, 135, 20, -95) and are 100 high, which
        // leaves a gap of 15 between neighbours.
        TextButton(p.panel, "Resume", "Resume", ButtonColor::Green, size, {0, 250},
                   [dialog] { dialog->ContinueGame(); });
        dialog->mBackHomeBtn = TextButton(p.panel, "BackHome", "Home", ButtonColor::Blue, size, {0, 135}, [dialog] {
                                   dialog->BackHome();
                               })->gameObject();
        TextButton(p.panel, "Quit", "Quit game", ButtonColor::Red, size, {0, 20}, [dialog] { dialog->Quit(); });
        TextButton(p.panel, "HowToPlay", "How to play", ButtonColor::Purple, size, {0, -95},
                   [dialog] { dialog->HowToPlay(); });
        dialog->ToggleSound = SwitchRow(p.panel, "ToggleSound", "Textures/Icons/icon_sound_on", "Sound", {0, -225});
        dialog->ToggleMusic = SwitchRow(p.panel, "ToggleMusic", "Textures/Icons/icon_music_on", "Music", {0, -325});
        dialog->uiGiftIcon = gift_icon::Build(p.panel, {-236, 386});
    });
}
