#include "game/playfield/UIEFRowLaser.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

UIEFRowLaser* UIEFRowLaser::Creat(engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate("Prefabs/UIEFRowLaser", parent);
    UIEFRowLaser* effect = object ? object->GetComponent<UIEFRowLaser>() : nullptr;
    if (!effect) {
        engine::Debug::LogError("Prefabs/UIEFRowLaser made no effect");
        return nullptr;
    }
    object->transform()->SetLocalScale({1, 0, 1});
    object->transform()->SetLocalPosition({0, 0, 0});
    return effect;
}

void UIEFRowLaser::ShowRowLaserAnimtion(engine::Vector3 position) {
    transform()->SetPosition({0, position.y, position.z});
    StartCoroutine(DestroyLater());
}

engine::Routine UIEFRowLaser::DestroyLater() {
    co_await engine::WaitForSeconds{LIFE_SECONDS};
    engine::Destroy(gameObject());
}
