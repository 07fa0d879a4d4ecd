#pragma once
// Something that goes up when it is switched on: its debris and fire objects appear.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ObjToExplodeScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objToEnableOnStart;

    void OnEnable() override;
};
