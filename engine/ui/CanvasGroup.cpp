/*
 * Both checks walk from the object up to its root, and one enabled group with the flag off is
 * enough to refuse. Disabled groups are passed over, and a null object is allowed.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && g->enabled() && !g->interactable) return false;
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && g->enabled() && !g->blocksRaycasts) return false;
    }
    return true;
}

}  // namespace engine
