/*
 * Asks the episode handler for a respawn; without a handler, nothing happens.
 */
#include "game/mission/PlayerResetPositionScript.h"

#include "game/story/EpisodeModeHandler.h"

void PlayerResetPositionScript::OnPlayerEnter() {
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->SpawnPlayerOnRandomPlace();
}
