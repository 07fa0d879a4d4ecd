#pragma once
// Alpha and input switches for a whole UI subtree. Nested groups multiply their alpha and combine
// their switches (unless ignoreParentGroups). A group that is not interactable leaves its elements
// visible but unresponsive; one that does not block raycasts lets pointers pass through to what lies
// underneath.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// What the groups above an element add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    GroupState Apply(const CanvasGroup& g) const {
        if (g.ignoreParentGroups) return {g.alpha, g.interactable, g.blocksRaycasts};
        return {alpha * g.alpha, interactable && g.interactable, blocksRaycasts && g.blocksRaycasts};
    }
};

}  // namespace engine
