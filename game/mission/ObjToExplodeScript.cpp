/*
 * Switches on the listed objects each time the component is enabled, skipping references that are
 * gone.
 */
#include "game/mission/ObjToExplodeScript.h"

#include "engine/core/GameObject.h"

void ObjToExplodeScript::OnEnable() {
    for (const auto& object : objToEnableOnStart)
        if (engine::GameObject* o = object.get()) o->SetActive(true);
}
