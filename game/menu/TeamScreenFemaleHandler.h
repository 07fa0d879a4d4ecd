#pragma once
// Turns a companion's figure to her showcase angle on the squad stage.
#include "engine/core/Component.h"

class TeamScreenFemaleHandler : public engine::Component {
public:
    static constexpr float kShowcaseYaw = -61.34f;

    void OnEnable() override { ShowcaseAngle(); }
    void ShowcaseAngle();
};
