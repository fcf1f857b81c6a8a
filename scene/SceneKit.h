// Small builders the scene layouts share: rect objects under a parent, and the UI pieces put on them
// (images, texts, buttons, authored show/hide animations).
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
}

namespace scenekit {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// A rect object: anchors (both at `anchor`), pivot, anchored position and size.
GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                     Vector2 size);
// A rect object that fills its parent (stretched anchors, no offset).
GameObject* MakeFill(const std::string& name, Transform* parent);

engine::Image* AddImage(GameObject* object, const std::string& sprite, Color color = Color::White(),
                        engine::ImageType type = engine::ImageType::Simple);
engine::Text* AddText(GameObject* object, const std::string& text, float size, Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
// A button with a picture (sliced when the sprite has borders) that calls onClick.
engine::Button* AddButton(GameObject* object, const std::string& sprite, std::function<void()> onClick,
                          Color color = Color::White());
// An icon child centred on its parent.
engine::Image* AddIcon(GameObject* parent, const std::string& sprite, Vector2 size, Color color = Color::White());

// A scale animation from zero to one: the authored show (forward) / hide (backwards) of a button or
// banner. The object starts hidden at scale zero.
engine::TweenAnimation* AddPopAnimation(GameObject* object, float duration, engine::Ease ease = engine::Ease::OutBack);

// Puts everything drawn under root (inactive parts included) on one draw layer.
void SetSortingOrder(GameObject* root, int order);

}  // namespace scenekit
