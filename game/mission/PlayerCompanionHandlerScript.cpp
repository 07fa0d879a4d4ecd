/*
 * Writes a teammate's name label and, when the component is destroyed, asks the match manager to
 * spawn that member again.
 */
#include "game/mission/PlayerCompanionHandlerScript.h"

#include "engine/ui/Text.h"
#include "game/tdm/DTMManagerScript.h"

void PlayerCompanionHandlerScript::ToSetCompanionName(const std::string& name) {
    if (engine::Text* label = companionName.get()) label->text = name;
}

void PlayerCompanionHandlerScript::OnDestroy() {
    // A manager that is itself being destroyed is left alone, so tearing down the match spawns
    // nobody.
    if (DTMManagerScript* match = DTMManagerScript::Instance; match && !match->gameObject().destroying())
        match->SpawnTeamACompanion(companionID);
}
