#pragma once
// Once: the player takes the remote bomb (the detonator in hand), with a message; the pickup's
// glow goes and objects are switched on and off (the bomb site appears).
#include <string>

#include "game/mission/PlayerTriggerScript.h"

class CustomPlayerHandlerScipt;

class TriggerWeaponOnCollisionScript : public PlayerTriggerScript {
public:
    engine::Ref<CustomPlayerHandlerScipt> PCW;  ///< the player's hand controller
    std::string message;
    engine::Ref<engine::GameObject> effect;
    ObjectList objToEnable, objToDisable;

protected:
    void OnPlayerEnter() override;
};
