#include "ads/SelfAdViews.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace self_ad_views {

engine::GameObject* CreateFromTemplate(engine::GameObject* parent, const char* templateName) {
    const std::string path = std::string("Prefabs/") + templateName;
    if (!parent) {
        engine::Debug::LogWarning("no canvas to open " + path + " under");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(path, parent->transform());
    if (!object) {
        engine::Debug::LogError("no template " + path);
        return nullptr;
    }
    engine::Transform* t = object->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetSizeDelta({0, 0});
    return object;
}

}  // namespace self_ad_views
