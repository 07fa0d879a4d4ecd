/*
 * Climbs from the element to the root, and a non-interactable enabled canvas group on the way
 * blocks it, unless a nearer enabled group ignores its parents.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool UIBehaviour::InteractableInHierarchy() const {
    if (!interactableSelf()) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine
