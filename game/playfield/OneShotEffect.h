// What the bomb blast and the laser beams share: each is made for one use from its template under the
// UI canvas, collapsed along the axes its authored animation opens, and destroys itself LIFE_SECONDS
// after it was shown.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Vector.h"

class OneShotEffect : public engine::Component {
public:
    static constexpr float LIFE_SECONDS = 0.8f;

protected:
    // A new Effect from the template under parent, at the parent's origin and scaled to `collapsed`;
    // none (logged) when the template is missing or makes no Effect.
    template <class Effect>
    static Effect* CreateCollapsed(const std::string& templatePath, engine::Transform* parent,
                                   engine::Vector3 collapsed);
    // Places the effect in the world and starts its countdown to destruction.
    void ShowAt(engine::Vector3 position);

private:
    engine::Routine DestroyLater();
};

template <class Effect>
Effect* OneShotEffect::CreateCollapsed(const std::string& templatePath, engine::Transform* parent,
                                       engine::Vector3 collapsed) {
    engine::GameObject* object = engine::Instantiate(templatePath, parent);
    Effect* effect = object ? object->GetComponent<Effect>() : nullptr;
    if (!effect) {
        engine::Debug::LogError(templatePath + " made no effect");
        return nullptr;
    }
    object->transform()->SetLocalScale(collapsed);
    object->transform()->SetLocalPosition({0, 0, 0});
    return effect;
}
