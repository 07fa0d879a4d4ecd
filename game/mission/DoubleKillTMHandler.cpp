#include "game/mission/DoubleKillTMHandler.h"

#include "game/mission/GameManagerScript.h"

void DoubleKillTMHandler::OnDisable() {
    if (GameManagerScript::Instance) GameManagerScript::Instance->killCount_ = 0;
}
