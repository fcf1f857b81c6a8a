#include "scene/GameScene.h"

#include <array>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/data/LayerManager.h"
#include "game/ui/UIControl.h"
#include "scene/EndlessScreen.h"
#include "scene/Prefabs.h"

namespace game_scene {

void SetLayerMatrix(engine::Scene& scene) {
    engine::Physics2D& physics = engine::Physics2D::Of(scene);
    LayerManager* layers = LayerManager::Instance();
    const int ball = layers->LayerBall, wall = layers->LayerUI, brick = layers->LayerBrick,
              item = layers->LayerProperty, falling = layers->LayerFallingBall,
              bottom = endless_screen::kLayerBottomBorder, dead = endless_screen::kLayerDeadLine;
    const std::array used = {0, wall, ball, brick, item, falling, bottom, dead};
    const std::array<std::pair<int, int>, 7> meet = {
        {{ball, wall}, {ball, brick}, {ball, item}, {ball, bottom}, {falling, bottom}, {dead, brick}, {dead, item}}};
    for (int a : used) {
        for (int b : used) {
            bool collide = false;
            for (auto [x, y] : meet) collide = collide || (a == x && b == y) || (a == y && b == x);
            physics.IgnoreLayerCollision(a, b, !collide);
        }
    }
}

UIControl* Build(engine::Scene& scene) {
    RegisterAllPrefabs();
    SetLayerMatrix(scene);
    scene.BeginBuild();
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->AddComponent<engine::Camera>();

    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->transform()->MakeRect();
    canvas->AddComponent<engine::Canvas>();
    // The screens are laid out for the phone's portrait shape: on any other screen that shape stays
    // whole and centred, with bands around it.
    canvas->AddComponent<engine::CanvasScaler>()->letterbox = true;

    engine::GameObject* root = scene.CreateGameObject("UIControl");
    UIControl* control = root->AddComponent<UIControl>();
    control->canvas = canvas->transform();
    control->uiGame = endless_screen::Build(canvas->transform());
    scene.EndBuild();
    return control;
}

}  // namespace game_scene
