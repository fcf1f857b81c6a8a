// Registers a pop-up's template ("Prefabs/" + its class name): the kit's pop-up frame with the
// dialog on its root, its open/close animations and its close button wired, then the pop-up's own
// content filled in by the caller.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

namespace popup_template {

struct Frame {
    bool closeButton = true;
    engine::Vector2 size{600, 640};
};

template <class T>
void Register(const std::string& name, const std::string& title, Frame frame,
              std::function<void(T*, const uikit::Popup&)> fill) {
    engine::TemplateRegistry::Register("Prefabs/" + name, [=](engine::Scene&, engine::Transform* parent) {
        uikit::Popup popup = uikit::MakePopup(parent, name, title, frame.size, frame.closeButton);
        T* dialog = popup.root->AddComponent<T>();
        dialog->anims = popup.anims;
        if (popup.close) popup.close->onClick.AddListener([dialog] { dialog->Close(true); });
        if (fill) fill(dialog, popup);
        uikit::SetSortingOrder(popup.root, sorting_orders::kPopup);
        return popup.root;
    });
}

}  // namespace popup_template
