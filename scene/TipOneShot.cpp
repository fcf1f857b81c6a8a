// The one-shot offer ("Prefabs/UITipOneShot"), shown after a lost endless game: what the mode is,
// and "try now" or "not now".
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "game/modes/UITipOneShot.h"
#include "scene/OneShotPopups.h"
#include "scene/PopupFrame.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;

void RegisterTipOneShot() {
    engine::TemplateRegistry::Register("Prefabs/UITipOneShot", [](engine::Scene&, Transform* parent) {
        popup_frame::Frame frame = popup_frame::Make(parent, "UITipOneShot", "One Shot", {600, 640});
        auto* dialog = frame.root->AddComponent<UITipOneShot>();
        dialog->anims = frame.anims;
        Transform* panel = frame.panel;
        Icon(panel, "Textures/ball", {96, 96}, {0, 130})->raycastTarget = false;
        TextAt(panel, "Balls", "x100", {200, 50}, {0, 60}, 40, colors::kGold);
        TextAt(panel, "Text", "A hundred levels, one volley each.\nBreak bricks, fill the bar, earn coins!", {520, 110},
               {0, -30}, 30, colors::kTextMuted, false);
        TextButton(panel, "TryNow", "Try now", ButtonColor::Green, {380, 100}, {0, -160},
                   [dialog] { dialog->TryNow(); });
        TextButton(panel, "NotNow", "Not now", ButtonColor::Grey, {300, 80}, {0, -265}, [dialog] { dialog->NotNow(); });
        uikit::SetSortingOrder(frame.root, sorting_orders::kPopup);
        return frame.root;
    });
}
