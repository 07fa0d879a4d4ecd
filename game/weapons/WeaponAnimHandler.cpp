/*
 * Animation events switch the part's own game object on and off, and OnDisable moves it to
 * DisabledPos if one is set.
 */
#include "game/weapons/WeaponAnimHandler.h"

#include "engine/core/GameObject.h"

void WeaponAnimHandler::DisabledWeapon() {
    gameObject().SetActive(false);
}

void WeaponAnimHandler::EnabledWeapon() {
    gameObject().SetActive(true);
}

void WeaponAnimHandler::OnDisable() {
    if (DisabledPos) transform().SetPosition(DisabledPos->transform().position());
}
