/*
 * Assembles a gift button in two levels, a plain holder and a visible round button inside it, and
 * hands the pieces to the component on the holder.
 */
#include "scene/GiftIconWidget.h"

#include "engine/ui/Button.h"
#include "game/ui/UIGiftIcon.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace gift_icon {

UIGiftIcon* Build(engine::Transform* parent, engine::Vector2 position) {
    GameObject* holder = MakeRect("UIGiftIcon", parent, {132, 132}, position);
    GameObject* icon = MakeRect("GiftIcon", holder->transform(), {132, 132});
    // No press handler is given here; the button itself is passed on in uiGiftBtn.
    engine::Button* button = AddButton(icon, CircleSprite(ButtonColor::Gold), {});
    // The campaign's icon replaces the gift picture once it has loaded.
    engine::Image* picture = Icon(icon->transform(), "Textures/Icons/icon_gift", {84, 84}, {0, 2});
    picture->raycastTarget = false;
    Tag(icon->transform(), "AD", {42, -52}, {64, 34});
    auto* gift = holder->AddComponent<UIGiftIcon>();
    // Only the child is handed over for showing and hiding, so the holder and its component stay
    // active while the icon is hidden.
    gift->uiGiftGo = icon;
    gift->uiGift = picture;
    gift->uiGiftBtn = button;
    return gift;
}

}  // namespace gift_icon
