/*
 * Each enable switches the environment on first, then instantiates the template anew.
 */
#include "game/mission/GameSpwanerScript.h"

#include "engine/core/GameObject.h"

void GameSpwanerScript::OnEnable() {
    if (Env) Env->SetActive(true);
    if (gameHolder) engine::Instantiate(gameHolder);
}
