// The gift icon as the screens carry it: a gold round button holding the recommended campaign's
// icon, hidden until a campaign is ready.
#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Transform;
}
class UIGiftIcon;

namespace gift_icon {

UIGiftIcon* Build(engine::Transform* parent, engine::Vector2 position);

}  // namespace gift_icon
