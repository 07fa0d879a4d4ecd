#pragma once
// The mission failed screen: it shows the mission's kills and headshots at once and still pays
// for them (its animation starts the coin count-up).
#include <vector>

#include "game/mission/MissionResultScreen.h"

namespace engine {
class GameObject;
}

class MissionFailedHandlerScript : public MissionResultScreen {
public:
    std::vector<engine::Ref<engine::GameObject>> objDisableOnStart;  ///< hidden when the screen opens

    void OnEnable() override;
};
