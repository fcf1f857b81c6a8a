// Builds the game's one scene: the camera, the UI canvas with its scaler, the physics layer matrix,
// the root controller and the screens. The templates are registered first.
#pragma once

namespace engine {
class Scene;
}
class UIControl;

namespace game_scene {

// The layer matrix of the play field: balls meet walls, bricks, items and the bottom border but
// never each other; a falling ball meets only the bottom border; the dead line meets bricks and items.
void SetLayerMatrix(engine::Scene& scene);

UIControl* Build(engine::Scene& scene);

}  // namespace game_scene
