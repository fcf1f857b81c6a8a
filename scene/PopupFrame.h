// A pop-up's frame as authored: a dimmed backdrop over the whole canvas that takes the pointer, and a
// centred panel with a title. Its animations (the backdrop fades in, then the panel pops) are the
// pop-up's open chain; played backwards they close it. Everything of it is drawn over the screens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

namespace popup_frame {

struct Frame {
    engine::GameObject* root = nullptr;
    engine::Transform* panel = nullptr;
    engine::Text* title = nullptr;
    std::vector<engine::TweenAnimation*> anims;
};

Frame Make(engine::Transform* parent, const std::string& name, const std::string& title, engine::Vector2 panelSize);

}  // namespace popup_frame
