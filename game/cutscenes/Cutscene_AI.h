#pragma once
// A character of a cutscene: when it starts it walks over the navmesh to its point.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class NavAgent;
}  // namespace engine

class Cutscene_AI : public engine::Component {
public:
    engine::Ref<engine::GameObject> PlayerPoint;  ///< where it walks to
    engine::Ref<engine::NavAgent> NMA;

    void Start() override;
};
