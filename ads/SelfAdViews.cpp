/*
 * Makes a pop-up from its template under a given parent; the typed Create calls this first, then
 * looks for the wanted view on the object it gets back.
 */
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
    engine::GameObject* object = engine::InstantiateFilling(path, parent->transform());
    if (!object) engine::Debug::LogError("no template " + path);
    return object;
}

}  // namespace self_ad_views
