#include "game/mission/BombSiteScript.h"

#include "engine/core/GameObject.h"
#include "game/mission/PlayerPickUpItemScript.h"
#include "game/mission/StoryMode_handler.h"

void BombSiteScript::Update() {
    if (!planted_ && spot && spot->isComplete()) Plant();
}

void BombSiteScript::Plant() {
    planted_ = true;
    if (plantedBomb) plantedBomb->SetActive(true);
    if (auto* story = storyModeAlt::StoryMode_handler::Instance) story->PlantBomb();
}
