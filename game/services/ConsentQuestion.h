#pragma once
// Laid in a menu scene: as the scene wakes (after the services object, before anything starts) it
// puts the consent question, unless the player has answered it already, then goes. A fight never
// asks: the question comes with the menus.
#include "engine/core/Component.h"

class ConsentQuestion : public engine::Component {
public:
    void Awake() override;
};
