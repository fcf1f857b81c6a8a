// Objects made from templates, kept when they leave play and handed out again in place of new ones,
// so that play which makes and drops the same kinds of object over and over stops allocating for
// them. A kept object waits, inactive, under a holder of its template beneath the owner's object; it
// comes back as Instantiate would make it (see Scene::Reuse), and its components put back what play
// changed in OnReuse. Template paths given to a pool are string literals (they are kept as views).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/LifeToken.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class TemplatePool {
public:
    explicit TemplatePool(Component& owner) : mOwner(owner) {}
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    // A kept object of the template, back in play, or a new one; none when the template is missing.
    GameObject* Take(std::string_view templatePath);
    // Takes the object out of play at the end of the frame, to be kept for its template.
    void Give(GameObject* object, std::string_view templatePath);
    // Objects of the template waiting to be taken.
    std::size_t KeptCount(std::string_view templatePath) const;

private:
    struct Kind {
        std::string_view path;
        Ref<GameObject> holder;
    };
    Transform* HolderOf(std::string_view templatePath, bool make);

    Component& mOwner;
    std::vector<Kind> mKinds;
};

}  // namespace engine
