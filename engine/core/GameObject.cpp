/*
 * Creates, activates, fills and destroys scene objects, mostly by handing the work to a Scene.
 * Create and Instantiate need a current scene, while the other calls use the scene the object
 * already belongs to.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : mName(std::move(name)), mScene(scene) {
    // Room for the usual transform and a few components in one allocation.
    mComponents.reserve(4);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Scene* scene = Scene::Current();
    assert(scene && "no scene");
    return scene->CreateGameObject(name, parent);
}

void GameObject::SetLayer(int layer) { mLayer = layer; }

void GameObject::SetActive(bool active) {
    // Setting the same value again skips the scene's refresh.
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    mScene->RefreshActive(this);
}

// The back pointer is set before the AsDrawable family is asked, and the scene is told last, when
// the component is already owned and listed. The raw pointer stays valid because moving the
// unique_ptr does not move the component.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->mGameObject = this;
    mComponents.push_back(std::move(component));
    const RenderPart part{raw, raw->AsDrawable(), raw->AsAlphaGroup(), raw->AsClipper()};
    if (part.drawable || part.group || part.clipper) mRenderParts.push_back(part);
    mScene->RegisterComponent(raw);
}

// Null is accepted and ignored.
void Destroy(GameObject* object) {
    if (object) object->scene()->Destroy(object);
}

void Destroy(Component* component) {
    if (component) component->scene()->Destroy(component);
}

GameObject* Instantiate(const std::string& templatePath, Transform* parent) {
    Scene* scene = Scene::Current();
    assert(scene && "no scene");
    return scene->Instantiate(templatePath, parent);
}

GameObject* InstantiateFilling(const std::string& templatePath, Transform* parent) {
    GameObject* object = Instantiate(templatePath, parent);
    // Passes a failed instantiation on as null.
    if (!object) return nullptr;
    Transform* t = object->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetSizeDelta({0, 0});
    return object;
}

}  // namespace engine
