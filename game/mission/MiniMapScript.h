#pragma once
// The minimap's camera: over the player at its own height, looking down, turned with the player.
#include "engine/core/Component.h"

class MiniMapScript : public engine::Component {
public:
    void LateUpdate() override;
};
