// Makes a scene object from its template under a parent, at local position zero and scale one, and
// returns its component T; null, logged, when the template is missing or holds no T.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

template <class T>
T* CreatePlaced(const std::string& templatePath, engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate(templatePath, parent);
    T* item = object ? object->GetComponent<T>() : nullptr;
    if (!item) {
        engine::Debug::LogWarning("no template " + templatePath);
        return nullptr;
    }
    item->transform()->SetLocalPosition({0, 0, 0});
    item->transform()->SetLocalScale({1, 1, 1});
    return item;
}
