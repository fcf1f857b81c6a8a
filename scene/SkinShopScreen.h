// The skins shop as authored: the title, the back button, the coin balance and the viewport with
// the one page that holds the grid of skin items (three to a row), driven by the scroll list.
#pragma once

namespace engine {
class Transform;
}
class UISkin;

namespace skin_shop_screen {

inline constexpr float kItemWidth = 200;
inline constexpr float kItemHeight = 250;
inline constexpr float kItemSpacing = 20;

UISkin* Build(engine::Transform* canvas);

}  // namespace skin_shop_screen
