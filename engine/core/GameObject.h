// An object of the scene: a name, a layer, an active flag, a Transform (always its first component)
// and any number of components. Objects live in a Scene, which owns them; Destroy takes effect at the
// end of the frame.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Transform;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Creates an object in the current scene, optionally under a parent.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    int layer() const { return mLayer; }
    void SetLayer(int layer);

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return mTransform; }
    Scene* scene() const { return mScene; }
    const LifeToken& Token() const { return mToken; }
    bool IsDestroyed() const { return mDestroyPending; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into out (emptied first), so a caller that asks again and again can keep its room.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // Its components the renderer visits every frame, in the order they were added, each with what
    // it is to the renderer (Component::AsDrawable and the others, asked once when it was added); a
    // component leaves the list when it is destroyed.
    struct RenderPart {
        Component* component = nullptr;
        Drawable* drawable = nullptr;
        const AlphaGroup* group = nullptr;
        const Clipper* clipper = nullptr;
    };
    const std::vector<RenderPart>& renderParts() const { return mRenderParts; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(std::string name, Scene* scene);
    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string mName;
    std::string mTag;
    Scene* mScene;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<RenderPart> mRenderParts;
    LifeToken mToken;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyPending = false;
    Ref<GameObject> mKeeper;  // set by Recycle: the object it goes under instead of being freed
    std::size_t mSceneIndex = 0;
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Creates an object from the template registered under path ("Prefabs/NewBrick").
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
// The same, placed to fill its parent as its anchors say: at the origin, unscaled, no size of its own.
GameObject* InstantiateFilling(const std::string& templatePath, Transform* parent);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : mComponents) {
        if (c->mDestroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    for (const auto& c : mComponents) {
        if (c->mDestroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : mTransform->children()) child->gameObject()->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !mActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : mTransform->children()) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = mTransform; t; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
