// The pause pop-up: resume, home (keeps the board), quit, how-to-play and the two switches. The rows
// stand in one column centred in the panel: where the home button is hidden (the daily and one-shot
// games) the rows below it close up and the column stays centred, leaving no empty slot.
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/UIPause.h"
#include "scene/DialogPrefabs.h"
#include "scene/GiftIconWidget.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

namespace {

constexpr Vector2 kButton{400, 100};
constexpr float kSpacing = 15;
constexpr float kSwitchesHeight = 205;  // the two switch rows, 100 apart
constexpr float kColumnHeight = 4 * kButton.y + 4 * kSpacing + kSwitchesHeight;
constexpr float kColumnCentreY = -32.5f;

}  // namespace

void RegisterPausePopup() {
    popup_template::Register<UIPause>("UIPause", "Paused", {false, {600, 900}}, [](UIPause* dialog, const Popup& p) {
        GameObject* column = MakeRect("Buttons", p.panel, {460, kColumnHeight}, {0, kColumnCentreY});
        auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = kSpacing;
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        Transform* rows = column->transform();

        TextButton(rows, "Resume", "Resume", ButtonColor::Green, kButton, {}, [dialog] { dialog->ContinueGame(); });
        dialog->mBackHomeBtn = TextButton(rows, "BackHome", "Home", ButtonColor::Blue, kButton, {}, [dialog] {
                                   dialog->BackHome();
                               })->gameObject();
        TextButton(rows, "Quit", "Quit game", ButtonColor::Red, kButton, {}, [dialog] { dialog->Quit(); });
        TextButton(rows, "HowToPlay", "How to play", ButtonColor::Purple, kButton, {},
                   [dialog] { dialog->HowToPlay(); });
        Transform* switches = MakeRect("Switches", rows, {460, kSwitchesHeight})->transform();
        dialog->ToggleSound = SwitchRow(switches, "ToggleSound", "Textures/Icons/icon_sound_on",
                                        "Textures/Icons/icon_sound_off", "Sound", {0, 37.5f});
        dialog->ToggleMusic = SwitchRow(switches, "ToggleMusic", "Textures/Icons/icon_music_on",
                                        "Textures/Icons/icon_music_off", "Music", {0, -62.5f});
        dialog->uiGiftIcon = gift_icon::Build(p.panel, {-236, 386});
    });
}
