/*
 * Sets the destination once, so a point that moves later is not followed.
 */
#include "game/cutscenes/Cutscene_AI.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"

void Cutscene_AI::Start() {
    if (NMA && PlayerPoint) NMA->SetDestination(PlayerPoint->transform().position());
}
