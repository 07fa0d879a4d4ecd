#pragma once
// Switched on when a level's goal is met: the victory tag follows, as after a story mission's
// last kill.
#include "engine/core/Component.h"

class VictoryOnEnableScript : public engine::Component {
public:
    void OnEnable() override;
};
