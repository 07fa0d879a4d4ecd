#pragma once
// Once: a pop-up message, and objects switched on and off.
#include <string>

#include "game/mission/PlayerTriggerScript.h"

class TriggerPopUpOnTriggerScript : public PlayerTriggerScript {
public:
    std::string message;
    ObjectList objToEnable, objToDisable;

protected:
    void OnPlayerEnter() override;
};
