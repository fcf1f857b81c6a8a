#include "game/playfield/UIEFColumnLaser.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

UIEFColumnLaser* UIEFColumnLaser::Creat(engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate("Prefabs/UIEFColumnLaser", parent);
    UIEFColumnLaser* effect = object ? object->GetComponent<UIEFColumnLaser>() : nullptr;
    if (!effect) {
        engine::Debug::LogError("Prefabs/UIEFColumnLaser made no effect");
        return nullptr;
    }
    object->transform()->SetLocalScale({0, 1, 1});
    object->transform()->SetLocalPosition({0, 0, 0});
    return effect;
}

void UIEFColumnLaser::ShowColumnLaserAnimtion(engine::Vector3 position) {
    transform()->SetPosition({position.x, 0, position.z});
    StartCoroutine(DestroyLater());
}

engine::Routine UIEFColumnLaser::DestroyLater() {
    co_await engine::WaitForSeconds{LIFE_SECONDS};
    engine::Destroy(gameObject());
}
