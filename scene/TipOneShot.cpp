// The one-shot offer ("Prefabs/UITipOneShot"), shown after a lost endless game: what the mode is,
// and "try now" or "not now".
#include "engine/ui/Button.h"
#include "game/modes/UITipOneShot.h"
#include "scene/OneShotPopups.h"
#include "scene/PopupTemplate.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;

void RegisterTipOneShot() {
    popup_template::Register<
        UITipOneShot>("UITipOneShot", "One Shot", {false, {600, 640}}, [](UITipOneShot* dialog, const Popup& frame) {
        Transform* panel = frame.panel;
        // The icon needs its pointer flag cleared by hand; the texts below come from TextAt, which
        // already clears it.
        Icon(panel, "Textures/ball", {96, 96}, {0, 130})->raycastTarget = false;
        TextAt(panel, "Balls", "x100", {200, 50}, {0, 60}, 40, colors::kGold);
        TextAt(panel, "Text", "A hundred levels, one volley each.\nBreak bricks, fill the bar, earn coins!", {520, 110},
               {0, -30}, 30, colors::kTextMuted, false);
        TextButton(panel, "TryNow", "Try now", ButtonColor::Green, {380, 100}, {0, -160},
                   [dialog] { dialog->TryNow(); });
        // The lower button ends at -265 - 40 = -305, 15 units inside the 640-high panel, and
        // begins 15 below "Try now". Another line of text or a taller button needs a taller panel.
        TextButton(panel, "NotNow", "Not now", ButtonColor::Grey, {300, 80}, {0, -265}, [dialog] { dialog->NotNow(); });
    });
}
