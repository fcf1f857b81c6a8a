// The base of every manager: `Instance()` returns the one T of the scene. A T placed in the scene is
// found and used; when there is none, an object "(singleton) T" is created with a T on it, so the
// manager's own set-up runs at its first use. Once the instance has been destroyed at shutdown,
// Instance() returns none (a new scene, as in tests, starts afresh).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        engine::Scene* scene = engine::Scene::Current();
        if (applicationIsQuitting && scene && scene->id() == _quitSceneId) {
            engine::Debug::LogWarning("[Singleton] Instance '" + Name() +
                                      "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        applicationIsQuitting = false;
        std::lock_guard guard(_lock);
        if (_instance && _instance->scene() == scene) return _instance;
        _instance = nullptr;
        if (!scene) return nullptr;
        std::vector<T*> found;
        for (engine::GameObject* root : scene->RootObjects()) {
            for (T* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
        }
        if (found.size() > 1) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene "
                "might fix it.");
            _instance = found.front();
            return _instance;
        }
        if (found.empty()) {
            const std::string objectName = "(singleton) " + Name();
            engine::GameObject* go = scene->CreateGameObject(objectName);
            _instance = go->AddComponent<T>();
            engine::Debug::Log("[Singleton] An instance of " + Name() + " is needed in the scene, so '" + objectName +
                               "' was created.");
        } else {
            _instance = found.front();
            engine::Debug::Log("[Singleton] Using instance already created: " + _instance->gameObject()->name());
        }
        return _instance;
    }

protected:
    Singleton() = default;
    ~Singleton() override {
        if (_instance && static_cast<Singleton<T>*>(_instance) == this) {
            _instance = nullptr;
            applicationIsQuitting = true;
            _quitSceneId = scene() ? scene()->id() : 0;
        }
    }

private:
    static std::string Name() { return engine::TypeName(typeid(T)); }

    static inline T* _instance = nullptr;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline std::uint64_t _quitSceneId = 0;
};
