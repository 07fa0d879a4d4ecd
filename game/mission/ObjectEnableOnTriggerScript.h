#pragma once
// Once: every listed object shown (or hidden, with `toSet` false).
#include "game/mission/PlayerTriggerScript.h"

class ObjectEnableOnTriggerScript : public PlayerTriggerScript {
public:
    ObjectList objectToEnable;
    bool toSet = true;

protected:
    void OnPlayerEnter() override { SetAllActive(objectToEnable, toSet); }
};
