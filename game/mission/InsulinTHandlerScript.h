#pragma once
// Keeps the player from harm while its object is shown (the health-kit arm at work), and after it
// while the kit still heals.
#include "engine/core/Component.h"

class InsulinTHandlerScript : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
