// The quit prompt with a campaign: the campaign's picture (a tap opens it), "Play on" and the
// close button keep playing, "Exit" saves and ends the game.
#include "engine/ui/Button.h"
#include "game/ui/SelfAdQuitDialog.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

void RegisterSelfAdQuitPopup() {
    popup_template::Register<SelfAdQuitDialog>(
        SelfAdQuitView::kTemplate, "Leaving already?", {false, {620, 1100}},
        [](SelfAdQuitDialog* dialog, const Popup& p) {
            dialog->uiChild = p.panel->gameObject();
            GameObject* picture = MakeRect("AdImage", p.panel, {432, 768}, {0, 40});
            AddButton(picture, "", [dialog] { dialog->OnAdClick(); });
            dialog->uiAdImage = picture->GetComponent<engine::Image>();
            dialog->uiMoreBtn = TextButton(p.panel, "More", "Play on", ButtonColor::Blue, {260, 100}, {-140, -430});
            dialog->uiExitBtn = TextButton(p.panel, "Exit", "Exit", ButtonColor::Red, {260, 100}, {140, -430});
            dialog->uiCloseBtn = CloseButton(p.panel, {286, 526});
        });
}
