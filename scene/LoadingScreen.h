// The loading screen as authored: the title over the background and the climbing percentage. It is
// the last child of the canvas, so it covers the screens while they are set up.
#pragma once

namespace engine {
class Transform;
}
class UILoadingScene;

namespace loading_screen {

UILoadingScene* Build(engine::Transform* canvas);

}  // namespace loading_screen
