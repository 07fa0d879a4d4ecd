/*
 * Filters contacts down to the player, and to the first entry unless the subclass repeats, then
 * calls the subclass's OnPlayerEnter.
 */
#include "game/mission/PlayerTriggerScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void PlayerTriggerScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || (fired_ && !everyTime())) return;
    // Set before the hook, so the hook already sees fired() as true.
    fired_ = true;
    OnPlayerEnter();
}

void PlayerTriggerScript::SetAllActive(const ObjectList& objects, bool on) {
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->SetActive(on);
}
