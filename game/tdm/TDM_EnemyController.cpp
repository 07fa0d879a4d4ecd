/*
 * Hands the bot's team B id to the match manager on destruction, unless that manager is itself
 * being destroyed.
 */
#include "game/tdm/TDM_EnemyController.h"

#include "game/tdm/DTMManagerScript.h"

void TDM_EnemyController::OnDestroy() {
    if (DTMManagerScript* match = DTMManagerScript::Instance; match && !match->gameObject().destroying())
        match->SpawnTeamBCompanion(companionID);
}
