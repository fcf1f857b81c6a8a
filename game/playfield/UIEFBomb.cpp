#include "game/playfield/UIEFBomb.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

UIEFBomb* UIEFBomb::Creat(engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate("Prefabs/UIEFBomb", parent);
    UIEFBomb* effect = object ? object->GetComponent<UIEFBomb>() : nullptr;
    if (!effect) {
        engine::Debug::LogError("Prefabs/UIEFBomb made no effect");
        return nullptr;
    }
    object->transform()->SetLocalScale({0, 0, 0});
    object->transform()->SetLocalPosition({0, 0, 0});
    return effect;
}

void UIEFBomb::ShowBombAnimtion(engine::Vector3 position) {
    transform()->SetPosition(position);
    StartCoroutine(DestroyLater());
}

engine::Routine UIEFBomb::DestroyLater() {
    co_await engine::WaitForSeconds{LIFE_SECONDS};
    engine::Destroy(gameObject());
}
