/*
 * Reuses template objects by parking them under one inactive holder object for each template path.
 * Give passes an object to the scene with its holder, and Take brings back a child of that holder,
 * or instantiates a new object when there is none. The holder's child list is itself the store, so
 * no second list has to be kept in step with it.
 */
#include "engine/assets/TemplatePool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* TemplatePool::HolderOf(std::string_view templatePath, bool make) {
    for (const Kind& kind : mKinds) {
        if (kind.path != templatePath) continue;
        if (GameObject* holder = kind.holder.Get()) return holder->transform();
    }
    if (!make) return nullptr;
    // An entry for this path that is still here has lost its holder; removing it keeps one entry
    // per path.
    std::erase_if(mKinds, [templatePath](const Kind& kind) { return kind.path == templatePath; });
    GameObject* holder = mOwner.scene()->CreateGameObject("Kept " + std::string(templatePath), mOwner.transform());
    holder->SetActive(false);
    mKinds.push_back({templatePath, holder});
    return holder->transform();
}

GameObject* TemplatePool::Take(std::string_view templatePath) {
    Transform* holder = HolderOf(templatePath, false);
    if (!holder || holder->children().empty()) return mOwner.scene()->Instantiate(std::string(templatePath));
    // The last child is taken first, so the most recently parked object is the first to return.
    GameObject* object = holder->children().back()->gameObject();
    object->scene()->Reuse(object);
    return object;
}

void TemplatePool::Give(GameObject* object, std::string_view templatePath) {
    if (!object) return;
    object->scene()->Recycle(object, HolderOf(templatePath, true));
}

std::size_t TemplatePool::KeptCount(std::string_view templatePath) const {
    for (const Kind& kind : mKinds) {
        if (kind.path != templatePath) continue;
        if (const GameObject* holder = kind.holder.Get()) return holder->transform()->children().size();
    }
    return 0;
}

}  // namespace engine
