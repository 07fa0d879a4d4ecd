/*
 * Passes the component's own disabling on to its game object.
 */
#include "game/cutscenes/DisableObjOnDisableScript.h"

#include "engine/core/GameObject.h"

void DisableObjOnDisableScript::OnDisable() {
    gameObject().SetActive(false);
}
