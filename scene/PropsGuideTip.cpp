// The item guide: one picture and line per item; Init shows the one asked for.
#include "game/ui/UITipPropsGuide.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

namespace {

// Builds one page of the guide. The pages share one place and size, so they lie on top of each
// other and just one should be active at a time.
GameObject* ItemPage(Transform* panel, const char* name, const char* picture, const char* text, bool shown) {
    GameObject* page = MakeRect(name, panel, {540, 320}, {0, 20});
    Icon(page->transform(), picture, {140, 140}, {0, 70})->raycastTarget = false;
    TextAt(page->transform(), "Text", text, {520, 110}, {0, -80}, 30, colors::kText, false);
    // An inactive page is still built in full, so showing it later takes no more than switching it
    // on.
    page->SetActive(shown);
    return page;
}

}  // namespace

void RegisterPropsGuideTip() {
    popup_template::Register<UITipPropsGuide>(
        "UITipPropsGuide", "New Item", {true, {600, 640}}, [](UITipPropsGuide* dialog, const Popup& p) {
            // The dialog keeps all three pages in order to switch between them. This first one
            // starts shown, so the panel is not blank before a choice is made.
            dialog->mAddBall = ItemPage(p.panel, "AddBall", "Textures/Items/item_add_ball",
                                        "Catch it and your next volley has one ball more.", true);
            dialog->mDoubleLife = ItemPage(p.panel, "DoubleLife", "Textures/Items/item_double_life",
                                           "A ball that passes it comes back once from the bottom.", false);
            dialog->mFaker =
                ItemPage(p.panel, "Faker", "Textures/Items/item_faker", "A ball that passes it splits in two.", false);
            // Closes in the same way as the frame's close button, with Close(true).
            TextButton(p.panel, "GotIt", "Got it", ButtonColor::Green, {320, 100}, {0, -220},
                       [dialog] { dialog->Close(true); });
        });
}
