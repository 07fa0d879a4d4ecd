#pragma once
// A level designer's switch: enabled, it sounds (its own audio source) and swaps objects on and off;
// disabled, it swaps another pair of lists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class GenericActionScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    ObjectList objToDisable, objToEnableOnEnable;
    bool toEnableObjOnDisable = false;
    ObjectList objToEnableOnDisable, objToDisableOnDisable;

    void OnEnable() override;
    void OnDisable() override;
};
