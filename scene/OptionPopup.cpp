// The options pop-up: the sound, music and aiming-guide switches, how-to-play, sharing, and the
// privacy button (hidden).
#include "engine/ui/Toggle.h"
#include "game/ui/UIOption.h"
#include "scene/DialogPrefabs.h"
#include "scene/GiftIconWidget.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// The fill callback captures nothing: it is given the dialog and its frame, and each click handler
// keeps that dialog's pointer.
void RegisterOptionPopup() {
    popup_template::Register<UIOption>("UIOption", "Options", {true, {600, 780}}, [](UIOption* dialog, const Popup& p) {
        dialog->mTitle = p.title;
        dialog->ToggleSound = SwitchRow(p.panel, "ToggleSound", "Textures/Icons/icon_sound_on",
                                        "Textures/Icons/icon_sound_off", "Sound", {0, 180});
        dialog->ToggleMusic = SwitchRow(p.panel, "ToggleMusic", "Textures/Icons/icon_music_on",
                                        "Textures/Icons/icon_music_off", "Music", {0, 80});
        // Sound and music pass an on and an off picture; this row uses the form with a single
        // icon. The three rows stand 100 apart (180, 80, -20).
        dialog->ToggleAimGuide =
            SwitchRow(p.panel, "ToggleAimGuide", "Textures/UI/launcher_arrow", "Aim guide", {0, -20});
        TextButton(p.panel, "HowToPlay", "How to play", ButtonColor::Blue, {400, 100}, {0, -150},
                   [dialog] { dialog->HowToPlay(); });
        TextButton(p.panel, "Share", "Share", ButtonColor::Green, {400, 100}, {0, -270}, [dialog] { dialog->Share(); });
        // Privacy has the same size and place as how-to-play and is built after it, so the two
        // must not be active together. The dialog keeps the button's object, not the Button
        // component, so that it can switch the whole button.
        dialog->mGDPRBtn =
            TextButton(p.panel, "Privacy", "Privacy", ButtonColor::Grey, {400, 100}, {0, -150}, [dialog] {
                dialog->ShowGDPR();
            })->gameObject();
        dialog->uiGiftIcon = gift_icon::Build(p.panel, {-236, 256});
    });
}
