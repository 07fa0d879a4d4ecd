/*
 * Start arranges the scene, places the player through the mission controller and launches the
 * coroutine that wakes the enemies. From then on Update compares the controller's kill count with
 * the enemy count published by the level manager. When the two are equal, the clear objects are
 * switched on and the check ends.
 */
#include "game/mission/LevelHandlerScript.h"

#include "engine/core/GameObject.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/LevelPlacemenetManager.h"

namespace {

void SetAllActive(const LevelHandlerScript::ObjectList& objects, bool on) {
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void LevelHandlerScript::Start() {
    // Hiding comes before showing, so an object in both lists ends up active.
    SetAllActive(objDisableOnStart, false);
    SetAllActive(objEnableOnStart, true);
    if (GameManagerScript* mission = GameManagerScript::Instance) {
        mission->SwitchToFPSController();
        if (fpsPlayerPos) mission->ResetPlayerFPSPosition(fpsPlayerPos->transform());
    }
    StartCoroutine(WakeEnemies());
}

engine::Routine LevelHandlerScript::WakeEnemies() {
    co_await engine::WaitForSeconds(enemiesDelay);
    // Looked up only after the delay, so the container may appear during the wait. Only its first
    // child is switched on.
    engine::GameObject* container = engine::GameObject::FindWithTag("EnemyContainer");
    if (container && container->transform().childCount() > 0)
        container->transform().GetChild(0)->gameObject().SetActive(true);
}

void LevelHandlerScript::Update() {
    if (isEnableOnClear || cleared_) return;
    const GameManagerScript* mission = GameManagerScript::Instance;
    const LevelPlacemenetManager* levels = LevelPlacemenetManager::Instance;
    if (!mission || !levels || mission->totalKilledEnemies != levels->enemyInSelectedLevel) return;
    // This latch makes the reveal happen once; objects switched off later are not forced back on
    // every frame.
    cleared_ = true;
    SetAllActive(objToEnableOnAllKills, true);
}
