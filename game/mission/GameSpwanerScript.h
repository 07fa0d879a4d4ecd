#pragma once
// On enable: switch an environment on and create the gameplay content from its template.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

class GameSpwanerScript : public engine::Component {
public:
    engine::Prefab gameHolder;
    engine::Ref<engine::GameObject> Env;

    void OnEnable() override;
};
