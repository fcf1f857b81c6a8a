// The base of every manager: `Instance()` returns the one T of the scene. A T placed in the scene is
// found and used; when there is none, an object "(singleton) T" is created with a T on it, so the
// manager's own set-up runs at its first use. Once the instance has been destroyed at shutdown,
// Instance() returns none (a new scene, as in tests, starts afresh).
// The scene keeps what was found in its service registry, so after the first use Instance() is a
// read of the current scene's slot for T. Frame thread only, as the scene is.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TypeName.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (engine::Scene* scene = engine::Scene::Current()) {
            if (engine::Component* found = scene->Services().Find(_slot)) return static_cast<T*>(found);
        }
        return FirstUse();
    }

protected:
    Singleton() = default;
    ~Singleton() override {
        if (engine::Scene* own = scene()) own->Services().Remove(_slot, this);
    }

private:
    static std::string Name() { return engine::TypeName(typeid(T)); }

    // The look-up when the current scene's slot for T is empty: the T already in the scene, a new
    // one, or none once the scene's T has gone.
    static T* FirstUse() {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        engine::ServiceRegistry& services = scene->Services();
        if (_slot == engine::ServiceRegistry::kNoId) _slot = engine::ServiceRegistry::NewId();
        if (services.Gone(_slot)) {
            engine::Debug::LogWarning("[Singleton] Instance '" + Name() +
                                      "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::vector<T*> found;
        for (engine::GameObject* root : scene->RootObjects()) {
            for (T* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
        }
        T* instance = nullptr;
        if (found.size() > 1) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene "
                "might fix it.");
            instance = found.front();
        } else if (found.empty()) {
            const std::string objectName = "(singleton) " + Name();
            engine::GameObject* go = scene->CreateGameObject(objectName);
            instance = go->AddComponent<T>();
            engine::Debug::Log("[Singleton] An instance of " + Name() + " is needed in the scene, so '" + objectName +
                               "' was created.");
        } else {
            instance = found.front();
            engine::Debug::Log("[Singleton] Using instance already created: " + instance->gameObject()->name());
        }
        services.Set(_slot, instance);
        return instance;
    }

    // T's slot in every scene's registry, numbered at T's first use.
    static inline engine::ServiceRegistry::Id _slot = engine::ServiceRegistry::kNoId;
};
