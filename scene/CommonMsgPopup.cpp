// The generic message pop-up: a title, a message, and a row holding the cancel and confirm buttons,
// so that the confirm button stands in the middle when the cancel button is hidden.
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/ui/UICommonMsgDialog.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

void RegisterCommonMsgPopup() {
    popup_template::Register<UICommonMsgDialog>(
        "UICommonMsgDialog", "", {false, {620, 560}}, [](UICommonMsgDialog* dialog, const Popup& p) {
            dialog->uiTitle = p.title;
            dialog->uiContent = TextAt(p.panel, "Content", "", {540, 200}, {0, 40}, 36, colors::kText, false);
            GameObject* row = MakeRect("Buttons", p.panel, {560, 104}, {0, -170});
            auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
            layout->spacing = 30;
            layout->childAlignment = engine::TextAnchor::MiddleCenter;
            dialog->uiCancel = TextButton(row->transform(), "Cancel", "Later", ButtonColor::Blue, {240, 104}, {});
            dialog->uiConfirm = TextButton(row->transform(), "Confirm", "OK", ButtonColor::Green, {240, 104}, {});
        });
}
