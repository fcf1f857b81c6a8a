/*
 * Creates rect objects and puts pictures, texts, buttons and show animations on them. MakeRect and
 * MakeFill make the objects, and the Add functions attach components to an object that already
 * exists; AddButton and AddIcon build on AddImage. The pointers returned let the caller adjust
 * what the defaults leave open.
 */
#include "scene/SceneKit.h"

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/ui/UIButton.h"

namespace scenekit {

// Mind the order of the last arguments: anchor, pivot, position, size. As both anchors are the
// same point, the size delta is the size itself.
GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                     Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    Transform* t = go->transform();
    t->SetAnchors(anchor, anchor);
    t->SetPivot(pivot);
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(position);
    return go;
}

GameObject* MakeFill(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    Transform* t = go->transform();
    t->SetAnchors({0, 0}, {1, 1});
    t->SetPivot({0.5f, 0.5f});
    // With stretched anchors the size delta is added to the parent's size, so zero makes the
    // object follow its parent exactly.
    t->SetSizeDelta({0, 0});
    t->SetAnchoredPosition({0, 0});
    return go;
}

engine::Image* AddImage(GameObject* object, const std::string& sprite, Color color, engine::ImageType type) {
    auto* image = object->AddComponent<engine::Image>();
    // Without a sprite name the image is left with no sprite and just gets its colour.
    if (!sprite.empty()) image->SetSprite(sprite);
    image->color = color;
    image->type = type;
    return image;
}

engine::Text* AddText(GameObject* object, const std::string& text, float size, Color color,
                      engine::TextAnchor alignment, bool bold) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(GameObject* object, const std::string& sprite, std::function<void()> onClick, Color color) {
    engine::Image* image = AddImage(object, sprite, color);
    // Slicing keeps a bordered sprite's corners unstretched. The sprite is checked first, because
    // an image may have none.
    if (image->sprite && !image->sprite->border.IsZero()) image->type = engine::ImageType::Sliced;
    auto* button = object->AddComponent<UIButton>();
    // An empty callback is not added, as calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Image* AddIcon(GameObject* parent, const std::string& sprite, Vector2 size, Color color) {
    GameObject* icon = MakeRect(parent->name() + "Icon", parent->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    engine::Image* image = AddImage(icon, sprite, color);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::TweenAnimation* AddPopAnimation(GameObject* object, float duration, engine::Ease ease) {
    // Only x and y start at zero. The z scale is 1 from the start, as in the end value.
    object->transform()->SetLocalScale({0, 0, 1});
    auto* anim = object->AddComponent<engine::TweenAnimation>();
    anim->kind = engine::TweenAnimation::Kind::Scale;
    anim->endValue = {1, 1, 1};
    anim->duration = duration;
    anim->ease = ease;
    return anim;
}

void SetSortingOrder(GameObject* root, int order) {
    // The true takes in inactive children too. Drawables added after this call keep their own
    // order, so call it once the content is complete.
    for (engine::Drawable* drawable : root->GetComponentsInChildren<engine::Drawable>(true)) {
        drawable->sortingOrder = order;
    }
}

}  // namespace scenekit
