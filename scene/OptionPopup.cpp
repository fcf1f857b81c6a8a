// The options pop-up: the sound and music switches, how-to-play, sharing, and the privacy button
// (hidden).
#include "engine/ui/Toggle.h"
#include "game/ui/UIOption.h"
#include "scene/DialogPrefabs.h"
#include "scene/GiftIconWidget.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// The switches are only stored in the dialog here, while the buttons get handlers that call its
// methods directly.
void RegisterOptionPopup() {
    popup_template::Register<UIOption>("UIOption", "Options", {true, {600, 680}}, [](UIOption* dialog, const Popup& p) {
        // The template has already made the title; the dialog just takes the pointer.
        dialog->mTitle = p.title;
        dialog->ToggleSound = SwitchRow(p.panel, "ToggleSound", "Textures/Icons/icon_sound_on", "Sound", {0, 80});
        dialog->ToggleMusic = SwitchRow(p.panel, "ToggleMusic", "Textures/Icons/icon_music_on", "Music", {0, -20});
        TextButton(p.panel, "HowToPlay", "How to play", ButtonColor::Blue, {400, 100}, {0, -150},
                   [dialog] { dialog->HowToPlay(); });
        TextButton(p.panel, "Share", "Share", ButtonColor::Green, {400, 100}, {0, -270}, [dialog] { dialog->Share(); });
        // Has the same size and place as the how-to-play button, so the two cannot be shown
        // together; its game object is stored so that the dialog can switch it.
        dialog->mGDPRBtn =
            TextButton(p.panel, "Privacy", "Privacy", ButtonColor::Grey, {400, 100}, {0, -150}, [dialog] {
                dialog->ShowGDPR();
            })->gameObject();
        dialog->uiGiftIcon = gift_icon::Build(p.panel, {-236, 206});
    });
}
