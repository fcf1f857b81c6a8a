// The home screen as authored: the title, the checkpoint line, the mode buttons (endless, daily
// challenge with its badge, one-shot), and the skins, options and gift buttons, wired to UIHome.
#pragma once

namespace engine {
class Transform;
}
class UIHome;

namespace home_screen {

UIHome* Build(engine::Transform* canvas);

}  // namespace home_screen
