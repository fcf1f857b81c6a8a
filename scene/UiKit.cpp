/*
 * Assembles UI objects in layers. MakeRect and MakeFill create and place an object, AddImage and
 * AddText put something drawable on it, and the larger pieces combine these into buttons, bars,
 * switches and pop-ups. Pieces hand back raw pointers to the component the caller will update or
 * wire, while the objects themselves hang under the parent passed in. Two things need care
 * throughout: children are created in drawing order, later ones on top, and decorations give up
 * raycastTarget so that the press reaches the face beneath. The animations are only configured
 * here, and starting them is left to the caller.
 */
#include "scene/UiKit.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIButton.h"

namespace uikit {

using engine::Button;
using engine::Image;
using engine::ImageType;
using engine::Text;
using engine::TextAnchor;

namespace {

// The names are the endings of the texture file names, so a changed string here points
// ButtonSprite and CircleSprite at another file.
const char* ColorName(ButtonColor c) {
    switch (c) {
        case ButtonColor::Blue:
            return "blue";
        case ButtonColor::Green:
            return "green";
        case ButtonColor::Red:
            return "red";
        case ButtonColor::Gold:
            return "gold";
        case ButtonColor::Orange:
            return "orange";
        case ButtonColor::Purple:
            return "purple";
        case ButtonColor::Grey:
            return "grey";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new colour lacks its case.
    return "blue";
}

// A button whose face is an image already on the object.
Button* AttachButton(GameObject* go, Image* face, std::function<void()> onClick) {
    auto* b = go->AddComponent<UIButton>();
    b->targetGraphic = face;
    // An empty std::function throws when it is called, so a button without a handler gets no
    // listener at all. The caller can add one later through the returned button.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

// Texts and icons on buttons do not take the pointer: the button's face does.
Text* Passive(Text* t) {
    // Returns its argument so that it can wrap a Label call in one expression, as Badge and Tag
    // do.
    t->raycastTarget = false;
    return t;
}

}  // namespace

std::string ButtonSprite(ButtonColor color) { return std::string("Textures/UI/button_") + ColorName(color); }
std::string CircleSprite(ButtonColor color) {
    // Orange shares the gold circle, so CircleSprite(Orange) ends in "button_circle_gold", while
    // ButtonSprite(Orange) keeps its own "button_orange".
    const ButtonColor c = color == ButtonColor::Orange ? ButtonColor::Gold : color;
    return std::string("Textures/UI/button_circle_") + ColorName(c);
}

// The rect builders are the scene layouts' own, with the pivot at the centre.
GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 position, Vector2 anchor,
                     Vector2 pivot) {
    GameObject* go = GameObject::Create(name, parent);
    Transform* t = go->transform();
    // Both anchors are the same point, so the size delta below is the object's real size and does
    // not follow the parent's.
    t->SetAnchors(anchor, anchor);
    t->SetPivot(pivot);
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(position);
    return go;
}

GameObject* MakeFill(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    Transform* t = go->transform();
    // With the anchors on opposite corners the size delta is added to the parent's size: zero
    // means an exact fill, and callers inset or outset the rect by changing it afterwards.
    t->SetAnchors({0, 0}, {1, 1});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta({0, 0});
    t->SetAnchoredPosition({0, 0});
    return go;
}

engine::Image* AddImage(GameObject* object, const std::string& sprite, Color color, engine::ImageType type) {
    auto* image = object->AddComponent<engine::Image>();
    // An empty name leaves the image without a sprite. The pop-up backdrop and the focus bars rely
    // on this and give just a colour.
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
    // Label turns this back on after calling here, so the two differ in whether they take the
    // pointer.
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(GameObject* object, const std::string& sprite, std::function<void()> onClick, Color color) {
    engine::Image* image = AddImage(object, sprite, color);
    // The borders are known only once the sprite is set, so the type is chosen after AddImage. A
    // sprite that is missing or has no borders stays Simple.
    if (image->sprite && !image->sprite->border.IsZero()) image->type = engine::ImageType::Sliced;
    auto* button = object->AddComponent<UIButton>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Image* AddIcon(GameObject* parent, const std::string& sprite, Vector2 size, Color color) {
    // The child is named after its parent, so a parent called "Play" gets "PlayIcon".
    GameObject* icon = MakeRect(parent->name() + "Icon", parent->transform(), size);
    engine::Image* image = AddImage(icon, sprite, color);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::TweenAnimation* AddPopAnimation(GameObject* object, float duration, engine::Ease ease) {
    // The object is hidden at once, before the animation has run. Without playing it, or setting
    // the scale by hand, the object stays invisible. Z stays at 1 because only the plane is
    // scaled.
    object->transform()->SetLocalScale({0, 0, 1});
    auto* anim = object->AddComponent<engine::TweenAnimation>();
    anim->kind = engine::TweenAnimation::Kind::Scale;
    anim->endValue = {1, 1, 1};
    anim->duration = duration;
    anim->ease = ease;
    return anim;
}

void SetSortingOrder(GameObject* root, int order) {
    // The true argument includes inactive children, so parts shown later are already on the right
    // layer. Drawables added under root after this call keep their own order.
    for (engine::Drawable* drawable : root->GetComponentsInChildren<engine::Drawable>(true)) {
        drawable->sortingOrder = order;
    }
}

GameObject* FocusHighlight(GameObject* target) {
    constexpr float kMargin = 8, kThickness = 6;
    GameObject* frame = MakeFill("FocusHighlight", target->transform());
    // The frame fills the target, so a delta of 16 pushes each edge 8 units outside it, whatever
    // the target's size.
    frame->transform()->SetSizeDelta({2 * kMargin, 2 * kMargin});
    // Each bar is stretched along one edge of the frame, and its pivot lies on that same edge, so
    // its thickness grows inwards. With a margin of 8 and a thickness of 6, the bar covers the
    // band from 2 to 8 units outside the target.
    auto bar = [frame](const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
        GameObject* go = GameObject::Create(name, frame->transform());
        go->transform()->SetAnchors(anchorMin, anchorMax);
        go->transform()->SetPivot(pivot);
        go->transform()->SetSizeDelta(size);
        go->transform()->SetAnchoredPosition({0, 0});
        AddImage(go, "", colors::kGold)->raycastTarget = false;
    };
    // The zero in the size is the stretched direction: top and bottom span the frame's width, left
    // and right its height, and they overlap in the corners.
    bar("Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, kThickness});
    bar("Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, kThickness});
    bar("Left", {0, 0}, {0, 1}, {0, 0.5f}, {kThickness, 0});
    bar("Right", {1, 0}, {1, 1}, {1, 0.5f}, {kThickness, 0});
    const auto* face = target->GetComponent<engine::Drawable>();
    // Runs after the four bars exist, since it only reaches drawables already under the frame. A
    // target with nothing drawable on itself gives the default order 0.
    SetSortingOrder(frame, face ? face->sortingOrder : 0);
    return frame;
}

Image* Panel(Transform* parent, const std::string& name, Vector2 size, Vector2 position, PanelStyle style) {
    GameObject* go = MakeRect(name, parent, size, position);
    // Both styles are drawn sliced, so the corners keep their size when panels of different sizes
    // share one texture.
    return AddImage(go, style == PanelStyle::Dark ? "Textures/UI/panel" : "Textures/UI/panel_light", Color::White(),
                    ImageType::Sliced);
}

Text* Label(Transform* parent, const std::string& text, float fontSize, Color color, TextAnchor alignment, bool bold) {
    // The text sits on a new child named "Label" that fills the parent. To inset it, callers pass
    // a smaller area as the parent, as TextButton and CoinCounter do.
    Text* t = AddText(MakeFill("Label", parent), text, fontSize, color, alignment, bold);
    t->raycastTarget = true;  // a label takes the pointer unless made passive
    return t;
}

Text* Title(Transform* parent, const std::string& text, Vector2 position, float fontSize, Color color) {
    // The width is fixed at 680 and the height follows the font: size 52 gives 83.2 units.
    GameObject* go = MakeRect("Title", parent, {680, fontSize * 1.6f}, position);
    // The shadow is created first so that the real text, added later, draws over it. It holds its
    // own copy of the string, so changing the returned text does not change the shadow.
    Text* shadow = Passive(Label(go->transform(), text, fontSize, colors::Faded(colors::kShadow, 0.45f)));
    shadow->gameObject()->SetName("Shadow");
    // Both labels fill the same rect, so this offset alone shifts the shadow, 3 units right and 4
    // down.
    shadow->transform()->SetAnchoredPosition({3, -4});
    Text* t = Label(go->transform(), text, fontSize, color);
    return t;
}

Button* TextButton(Transform* parent, const std::string& name, const std::string& label, ButtonColor color,
                   Vector2 size, Vector2 position, std::function<void()> onClick) {
    GameObject* go = MakeRect(name, parent, size, position);
    Image* face = AddImage(go, ButtonSprite(color), Color::White(), ImageType::Sliced);
    // The face sits above the button's darker base: its label area is 12/96 from the top, 20/96 from the bottom.
    GameObject* area = MakeFill("LabelArea", go->transform());
    // The height loses a third, 32 of 96 units, and the shift below raises the centre by about 4.
    // That leaves 16 - 4 = 12 at the top and 16 + 4 = 20 at the bottom. The width loses 0.2 of the
    // height on each side to stay clear of the rounded ends.
    area->transform()->SetSizeDelta({-size.y * 0.4f, -size.y * 0.333f});
    area->transform()->SetAnchoredPosition({0, size.y * 0.042f});
    // The font follows the height up to a cap: a height of 96 gives about 40, while 120 would give
    // 50.4 and is held at 44.
    Passive(Label(area->transform(), label, std::min(44.f, size.y * 0.42f)));
    return AttachButton(go, face, std::move(onClick));
}

Button* IconButton(Transform* parent, const std::string& name, const std::string& icon, ButtonColor color,
                   float diameter, Vector2 position, std::function<void()> onClick) {
    GameObject* go = MakeRect(name, parent, {diameter, diameter}, position);
    Image* face = AddImage(go, CircleSprite(color));
    // The glyph is 56 % of the circle and raised by 4/128 of the diameter, so at 128 it is about
    // 72 units wide and sits 4 above the centre.
    Image* glyph = Icon(go->transform(), icon, {diameter * 0.56f, diameter * 0.56f}, {0, diameter * 4.f / 128.f});
    glyph->raycastTarget = false;
    return AttachButton(go, face, std::move(onClick));
}

Button* CloseButton(Transform* parent, Vector2 position, std::function<void()> onClick, float size) {
    GameObject* go = MakeRect("Close", parent, {size, size}, position);
    Image* face = AddImage(go, "Textures/UI/button_close");
    return AttachButton(go, face, std::move(onClick));
}

Text* Badge(Transform* parent, const std::string& text, Vector2 position, float size) {
    GameObject* go = MakeRect("Badge", parent, {size, size}, position);
    AddImage(go, "Textures/UI/badge")->raycastTarget = false;
    // The font is half the circle, so the default badge of 48 shows its number at 24.
    return Passive(Label(go->transform(), text, size * 0.5f));
}

ProgressBar MakeProgressBar(Transform* parent, Vector2 size, Vector2 position, float value) {
    ProgressBar bar;
    bar.root = MakeRect("Progress", parent, size, position);
    AddImage(bar.root, "Textures/UI/progress_bg", Color::White(), ImageType::Sliced);
    GameObject* fill = GameObject::Create("Fill", bar.root->transform());
    // The fill is pinned to the left edge and stretched over the bar's height. With the pivot on
    // the left as well, a wider size delta grows it to the right only.
    fill->transform()->SetAnchors({0, 0}, {0, 1});
    fill->transform()->SetPivot({0, 0.5f});
    fill->transform()->SetAnchoredPosition({0, 0});
    bar.fill = AddImage(fill, "Textures/UI/progress_fill", Color::White(), ImageType::Sliced);
    bar.fill->raycastTarget = false;
    // The label is created after the fill so that the percentage draws over it. It starts empty,
    // and SetProgress writes the first text.
    bar.label = Passive(Label(bar.root->transform(), "", size.y * 0.6f));
    // Must come last, since SetProgress uses the root, the fill and the label set above.
    SetProgress(bar, value);
    return bar;
}

void SetProgress(const ProgressBar& bar, float value) {
    // Values outside 0 to 1 are limited first, so the fill cannot outgrow the bar and the label
    // stays between 0% and 100%.
    value = std::clamp(value, 0.f, 1.f);
    const float width = bar.root->transform()->size().x;
    Transform* fill = bar.fill->transform();
    // A sliced fill keeps its rounded ends; below the width of both ends it is simply hidden.
    const float w = width * value;
    fill->SetSizeDelta({w, 0});
    // The bar's height stands for the width of the two round ends. On a bar of 300 by 30, a value
    // of 0.05 gives a width of 15 and hides the fill, while 0.5 gives 150 and shows it.
    bar.fill->SetEnabled(w >= bar.root->transform()->size().y);
    // Adding 0.5 before the cast rounds to the nearest whole percent, so 0.456 shows as 46%. The
    // label can read above zero while the fill is still hidden.
    if (bar.label) bar.label->text = std::to_string(static_cast<int>(value * 100.f + 0.5f)) + "%";
}

engine::Toggle* Switch(Transform* parent, const std::string& name, Vector2 position, bool isOn,
                       std::function<void(bool)> onChanged) {
    GameObject* go = MakeRect(name, parent, {128, 64}, position);
    Image* off = AddImage(go, "Textures/UI/toggle_off");
    // The "on" picture is a child covering the "off" picture, so it hides the latter when shown.
    // It is passive, leaving the press to the root that carries the toggle.
    GameObject* onObject = MakeFill("On", go->transform());
    Image* on = AddImage(onObject, "Textures/UI/toggle_on");
    on->raycastTarget = false;
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    toggle->pressedScale = 1;
    // The starting state is set silently and before the listener is added, so onChanged hears only
    // later changes.
    toggle->SetIsOnWithoutNotify(isOn);
    if (onChanged) toggle->onValueChanged.AddListener(std::move(onChanged));
    return toggle;
}

Image* Icon(Transform* parent, const std::string& sprite, Vector2 size, Vector2 position, Color color) {
    GameObject* go = MakeRect("Icon", parent, size, position);
    Image* img = AddImage(go, sprite);
    img->preserveAspect = true;
    img->color = color;
    return img;
}

Text* CoinCounter(Transform* parent, Vector2 position, int coins) {
    GameObject* go = MakeRect("Coins", parent, {200, 56}, position);
    // The parts are laid out from the centre of a rect 200 wide: the icon covers -98 to -46 and
    // the amount -40 to 100, leaving a gap of 6. The left alignment keeps longer numbers growing
    // away from the coin.
    Icon(go->transform(), "Textures/Icons/icon_coin", {52, 52}, {-72, 0})->raycastTarget = false;
    GameObject* area = MakeRect("Amount", go->transform(), {140, 56}, {30, 0});
    return Passive(Label(area->transform(), std::to_string(coins), 40, colors::kCoin, TextAnchor::MiddleLeft));
}

Text* Tag(Transform* parent, const std::string& text, Vector2 position, Vector2 size) {
    GameObject* go = MakeRect("Tag", parent, size, position);
    AddImage(go, "Textures/UI/tag", Color::White(), ImageType::Sliced)->raycastTarget = false;
    return Passive(Label(go->transform(), text, size.y * 0.5f, colors::kText));
}

Text* TextAt(Transform* parent, const std::string& name, const std::string& text, Vector2 size, Vector2 position,
             float fontSize, Color color, bool bold) {
    GameObject* go = MakeRect(name, parent, size, position);
    return AddText(go, text, fontSize, color, TextAnchor::MiddleCenter, bold);
}

engine::Toggle* SwitchRow(Transform* parent, const std::string& name, const std::string& icon,
                          const std::string& caption, Vector2 position) {
    // Passing the same name twice makes the icons equal, so the longer overload adds no listener
    // and the icon stays fixed.
    return SwitchRow(parent, name, icon, icon, caption, position);
}

engine::Toggle* SwitchRow(Transform* parent, const std::string& name, const std::string& iconOn,
                          const std::string& iconOff, const std::string& caption, Vector2 position) {
    GameObject* row = MakeRect(name + "Row", parent, {460, 80}, position);
    // Across the row's 460 units the icon covers -218 to -162, the caption -150 to 70 and the
    // switch 96 to 224, so a wider part needs the others moved.
    Image* icon = Icon(row->transform(), iconOn, {56, 56}, {-190, 0});
    icon->raycastTarget = false;
    Text* text = TextAt(row->transform(), "Caption", caption, {220, 60}, {-40, 0}, 34);
    text->alignment = TextAnchor::MiddleLeft;
    // The switch starts on, which matches the iconOn picture set above. A caller that sets a
    // stored "off" has to do it with notification, or the icon keeps showing "on".
    engine::Toggle* toggle = Switch(row->transform(), name, {160, 0}, true);
    if (iconOff != iconOn) {
        // Every change of the switch, by a tap or by the stored value set as the pop-up opens.
        toggle->onValueChanged.AddListener(
            [icon, on = engine::Sprite::Load(iconOn), off = engine::Sprite::Load(iconOff)](bool isOn) {
                icon->sprite = isOn ? on : off;
            });
    }
    return toggle;
}

engine::TweenAnimation* AddScreenFade(GameObject* content) {
    auto* group = content->AddComponent<engine::CanvasGroup>();
    // Hidden straight away, so the content does not show at full strength before the fade first
    // runs.
    group->alpha = 0;
    Transform* t = content->transform();
    auto* fade = content->AddComponent<engine::TweenAnimation>();
    fade->kind = engine::TweenAnimation::Kind::Custom;
    fade->duration = 0.25f;
    // One progress value drives both effects: at 0.5 the alpha is 0.5 and the scale 0.96, and at 1
    // both are exactly 1. The captured pointers belong to the same object as the animation, so
    // they must not be removed separately.
    fade->customSetter = [group, t](float p) {
        group->alpha = p;
        const float s = 0.92f + 0.08f * p;
        t->SetLocalScale({s, s, 1});
    };
    return fade;
}

Popup MakePopup(Transform* parent, const std::string& name, const std::string& title, Vector2 panelSize,
                bool closeButton) {
    Popup popup;
    popup.root = MakeFill(name, parent);
    // The backdrop comes before the panel among the root's children, so the panel draws over it.
    GameObject* backdrop = MakeFill("Backdrop", popup.root->transform());
    AddImage(backdrop, "", colors::Faded(colors::kInk, 0.8f));  // takes the pointer: nothing below is pressed
    auto* dim = backdrop->AddComponent<engine::CanvasGroup>();
    dim->alpha = 0;
    auto* fade = backdrop->AddComponent<engine::TweenAnimation>();
    fade->kind = engine::TweenAnimation::Kind::Custom;
    fade->duration = 0.12f;
    // The group runs from 0 to 1, while the 0.8 that sets the final darkness stays in the image's
    // colour.
    fade->customSetter = [dim](float p) { dim->alpha = p; };

    Image* panel = Panel(popup.root->transform(), "Panel", panelSize);
    popup.panel = panel->transform();
    // Positions are measured from the panel's centre, so half the height minus 70 keeps the title
    // 70 below the top edge: on a panel 800 high, y is 330.
    popup.title = Title(popup.panel, title, {0, panelSize.y / 2 - 70}, 52);
    // The centre lies 24 inside the corner and the button is 88 wide, so it sticks out 20 beyond
    // both edges. Without a close button popup.close stays null, so callers must check it.
    if (closeButton) popup.close = CloseButton(popup.panel, {panelSize.x / 2 - 24, panelSize.y / 2 - 24});
    // The order matters, as callers play this list as a chain: the backdrop takes 0.12 s, then the
    // panel pops for 0.28 s.
    popup.anims = {fade, AddPopAnimation(panel->gameObject(), 0.28f)};
    return popup;
}

engine::ParticleSystem* SparkBurst(Transform* parent, const std::string& name, Vector2 position) {
    GameObject* fire = MakeRect(name, parent, {10, 10}, position);
    auto* particles = fire->AddComponent<engine::ParticleSystem>();
    particles->sprite = engine::Sprite::Load("Textures/Effects/spark");
    particles->startColor = colors::kGold;
    // Creating or showing the object emits nothing; a caller has to trigger the burst of 60
    // itself.
    particles->playOnEnable = false;
    particles->burstCount = 60;
    particles->startSpeedMin = 200;
    particles->startSpeedMax = 520;
    particles->startSizeMin = 14;
    particles->startSizeMax = 26;
    particles->startLifetimeMin = 0.6f;
    particles->startLifetimeMax = 1.2f;
    particles->gravityModifier = 0.4f;
    return particles;
}

}  // namespace uikit
