// The consent pop-up: the game's privacy note in a scroll view, then "Decline" and "Agree".
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIGDPRConfirmDialog.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

namespace {

// Adjacent literals are joined into one string, so each piece needs its own trailing space or line
// break.
constexpr const char* kConsentText =
    "Brickfall is free to play. To keep it that way, it shows ads from advertising partners, "
    "and it counts how the game is played (screens opened, games played, coins earned) so that "
    "we can make it better.\n\n"
    "If you agree, our partners may use an advertising identifier of this device to choose ads "
    "that suit you. If you do not, you still see ads, but they are not chosen for you.\n\n"
    "We never sell your data, and the game plays the same either way.";

// The visible window is 400 high and the text 560, which leaves 160 units to scroll.
constexpr engine::Vector2 kView{540, 400};
// Fixed by hand, not measured from the text: a longer note or a larger font needs a larger value,
// or its end may not fit the content's rect.
constexpr float kTextHeight = 560;

}  // namespace

void RegisterGDPRConfirmPopup() {
    popup_template::Register<UIGDPRConfirmDialog>(
        "UIGDPRConfirmDialog", "Your privacy", {false, {640, 760}}, [](UIGDPRConfirmDialog* dialog, const Popup& p) {
            GameObject* viewport = MakeRect("Viewport", p.panel, kView, {0, 10});
            viewport->AddComponent<engine::RectMask2D>();
            // A nearly invisible picture that gives the viewport something to be hit, so a drag
            // that starts between the letters still reaches the scroll view.
            AddImage(viewport, "", colors::Faded(colors::kShadow, 0.01f))->raycastTarget = true;
            // Tied to the top centre of the viewport, so the note opens at its first line and the
            // extra height hangs below the mask.
            GameObject* content =
                MakeRect("Content", viewport->transform(), {kView.x, kTextHeight}, {0, 0}, {0.5f, 1}, {0.5f, 1});
            AddText(content, kConsentText, 30, colors::kText, engine::TextAnchor::UpperLeft, false);
            auto* scroll = viewport->AddComponent<engine::ScrollRect>();
            scroll->content = content->transform();
            scroll->horizontal = false;
            scroll->vertical = true;
            dialog->mScrollRect = scroll;
            // Neither button gets a handler here; both are handed to the dialog through its
            // fields. At 250 wide and 140 off centre they leave a gap of 30 between them.
            dialog->mDisagreeBtn =
                TextButton(p.panel, "Disagree", "Decline", ButtonColor::Blue, {250, 104}, {-140, -280});
            dialog->mAgreeBtn = TextButton(p.panel, "Agree", "Agree", ButtonColor::Green, {250, 104}, {140, -280});
        });
}
