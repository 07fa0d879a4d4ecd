#pragma once
// Every time: a player who walks (or falls) into it is put back on a spawn point of the mission.
#include "game/mission/PlayerTriggerScript.h"

class PlayerResetPositionScript : public PlayerTriggerScript {
protected:
    void OnPlayerEnter() override;
    bool everyTime() const override { return true; }
};
