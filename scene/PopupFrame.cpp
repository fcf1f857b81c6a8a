/*
 * Builds the shared frame of a pop-up and returns its root, panel, title and opening animations.
 * Nothing is played here: the frame is left in its closed state, and whoever holds the Frame runs
 * the animations.
 */
#include "scene/PopupFrame.h"

#include "common/Palette.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "scene/UiKit.h"

namespace popup_frame {

Frame Make(engine::Transform* parent, const std::string& name, const std::string& title, engine::Vector2 panelSize) {
    Frame frame;
    frame.root = uikit::MakeFill(name, parent);
    engine::GameObject* backdrop = uikit::MakeFill("Backdrop", frame.root->transform());
    uikit::AddImage(backdrop, "", palette::Faded(palette::kInk, 0.72f));  // takes the pointer
    auto* dim = backdrop->AddComponent<engine::CanvasGroup>();
    dim->alpha = 0;
    auto* fade = backdrop->AddComponent<engine::TweenAnimation>();
    fade->kind = engine::TweenAnimation::Kind::Custom;
    fade->duration = 0.12f;
    // The fade drives the alpha of the group beside it on the same object, starting from the 0 set
    // above.
    fade->customSetter = [dim](float p) { dim->alpha = p; };

    engine::Image* panel = uikit::Panel(frame.root->transform(), "Panel", panelSize);
    frame.panel = panel->transform();
    // The title's place follows the panel's height: 600 puts it at 230, always 70 below the top
    // edge.
    frame.title = uikit::Title(frame.panel, title, {0, panelSize.y / 2 - 70}, 52);
    frame.anims = {fade, uikit::AddPopAnimation(panel->gameObject(), 0.28f)};
    return frame;
}

}  // namespace popup_frame
