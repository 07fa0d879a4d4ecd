#pragma once
// Once: the trigger's own object goes.
#include "engine/core/GameObject.h"
#include "game/mission/PlayerTriggerScript.h"

class DisableObjOnTriggerScript : public PlayerTriggerScript {
protected:
    void OnPlayerEnter() override { gameObject().SetActive(false); }
};
