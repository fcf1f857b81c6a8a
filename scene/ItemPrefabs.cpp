// The item templates of the play field: the extra-ball and coin pickups, the double-life and faker
// items and the row, column and cross lasers. Each is a rect cell object centred on its cell with its
// picture and a trigger circle (balls pass through it); a laser also carries its beams, resting
// collapsed, with an authored flash that opens a beam along its line and closes it again.
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/LayerManager.h"
#include "game/playfield/Board.h"
#include "game/playfield/BrickGrid.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewRowlaser.h"
#include "scene/Prefabs.h"
#include "scene/SortingOrders.h"

using namespace engine;

namespace {

constexpr float kCell = Board::CELL_SIZE;
constexpr float kItemSize = 72;  // fits the 80-unit cells of the levels too
constexpr float kTriggerRadius = 30;
constexpr float kBeamThickness = 40;
constexpr float kBeamSeconds = 0.5f;
constexpr float kBeamOpenShare = 0.2f;  // of the flash, spent opening; the rest closes it

GameObject* MakeItem(Scene& scene, Transform* parent, const char* name, const char* sprite) {
    GameObject* object = scene.CreateGameObject(name, parent);
    Transform* t = object->transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta({kCell, kCell});
    object->SetLayer(LayerManager::Instance()->LayerProperty);

    auto* face = object->AddComponent<SpriteRenderer>();
    face->SetSprite(sprite);
    face->SetSize({kItemSize, kItemSize});

    auto* trigger = object->AddComponent<CircleCollider2D>();
    trigger->SetRadius(kTriggerRadius);
    trigger->SetIsTrigger(true);
    return object;
}

// A beam along x (horizontal) or y, with its flash. The laser collapses it when it is created.
TweenAnimation* MakeBeam(Scene& scene, GameObject* item, bool horizontal) {
    GameObject* beam = scene.CreateGameObject(horizontal ? "RowLaser" : "ColumnLaser", item->transform());
    auto* sprite = beam->AddComponent<SpriteRenderer>();
    sprite->SetSprite(horizontal ? "Textures/Effects/laser_beam_h" : "Textures/Effects/laser_beam_v");
    const float length = horizontal ? kCell * BrickGrid::COLUMN_NUM : kCell * Board::LIVE_ROWS;
    sprite->SetSize(horizontal ? Vector2{length, kBeamThickness} : Vector2{kBeamThickness, length});
    sprite->sortingOrder = sorting_orders::kBeam;

    auto* flash = beam->AddComponent<TweenAnimation>();
    flash->kind = TweenAnimation::Kind::Custom;
    flash->duration = kBeamSeconds;
    flash->ease = Ease::Linear;
    Transform* t = beam->transform();
    flash->customSetter = [t, horizontal](float p) {
        const float open = p < kBeamOpenShare ? p / kBeamOpenShare : (1 - p) / (1 - kBeamOpenShare);
        t->SetLocalScale(horizontal ? Vector3{1, open, 1} : Vector3{open, 1, 1});
    };
    return flash;
}

template <class T>
TemplateBuilder SimpleItem(const char* name, const char* sprite) {
    return [name, sprite](Scene& scene, Transform* parent) {
        GameObject* object = MakeItem(scene, parent, name, sprite);
        object->AddComponent<T>();
        return object;
    };
}

GameObject* BuildRowLaser(Scene& scene, Transform* parent) {
    GameObject* object = MakeItem(scene, parent, "NewRowlaser", "Textures/Items/item_row_laser");
    TweenAnimation* beam = MakeBeam(scene, object, true);
    object->AddComponent<NewRowlaser>()->mRowLaserAnimation = beam;
    return object;
}

GameObject* BuildColumnLaser(Scene& scene, Transform* parent) {
    GameObject* object = MakeItem(scene, parent, "NewColumnLaser", "Textures/Items/item_column_laser");
    TweenAnimation* beam = MakeBeam(scene, object, false);
    object->AddComponent<NewColumnLaser>()->mColumnLaserAnimation = beam;
    return object;
}

GameObject* BuildCrossLaser(Scene& scene, Transform* parent) {
    GameObject* object = MakeItem(scene, parent, "NewCrossLaser", "Textures/Items/item_cross_laser");
    TweenAnimation* row = MakeBeam(scene, object, true);
    TweenAnimation* column = MakeBeam(scene, object, false);
    auto* laser = object->AddComponent<NewCrossLaser>();
    laser->mRowLaserAnimation = row;
    laser->mColumnLaserAnimation = column;
    return object;
}

}  // namespace

void RegisterItemPrefabs() {
    TemplateRegistry::Register("Prefabs/NewAddBall",
                               SimpleItem<NewAddBall>("NewAddBall", "Textures/Items/item_add_ball"));
    TemplateRegistry::Register("Prefabs/NewAddCoin", SimpleItem<NewAddCoin>("NewAddCoin", "Textures/Items/item_coin"));
    TemplateRegistry::Register("Prefabs/NewDoubleLife",
                               SimpleItem<NewDoubleLife>("NewDoubleLife", "Textures/Items/item_double_life"));
    TemplateRegistry::Register("Prefabs/NewFaker", SimpleItem<NewFaker>("NewFaker", "Textures/Items/item_faker"));
    TemplateRegistry::Register("Prefabs/NewRowlaser", BuildRowLaser);
    TemplateRegistry::Register("Prefabs/NewColumnLaser", BuildColumnLaser);
    TemplateRegistry::Register("Prefabs/NewCrossLaser", BuildCrossLaser);
}
