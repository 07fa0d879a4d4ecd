#pragma once
// One level of the level-based mode: sets the level's objects up, puts the player at its start,
// wakes its enemies a few seconds later and, once they are all down, switches on what the level
// shows for it (the way to the victory).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelHandlerScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<engine::GameObject> fpsPlayerPos;  ///< where the player starts
    bool isEnableOnClear = false;
    ObjectList objToEnableOnAllKills, objDisableOnStart, objEnableOnStart;
    float enemiesDelay = 4;

    void Start() override;
    void Update() override;

private:
    engine::Routine WakeEnemies();
    bool cleared_ = false;
};
