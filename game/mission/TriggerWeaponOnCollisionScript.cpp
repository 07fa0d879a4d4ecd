/*
 * On the player's first entry, puts the detonator in hand, then shows the message and switches the
 * scene objects. A missing reference or an empty message skips only its own step.
 */
#include "game/mission/TriggerWeaponOnCollisionScript.h"

#include "engine/core/GameObject.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/weapons/CustomPlayerHandlerScipt.h"
#include "game/weapons/weaponselector.h"

void TriggerWeaponOnCollisionScript::OnPlayerEnter() {
    if (CustomPlayerHandlerScipt* hands = PCW.get()) hands->EquipWeapon(weaponselector::kDetonatorID);
    if (!message.empty() && GP_UIManagerScript::instance)
        GP_UIManagerScript::instance->TriggerPopUpMessage(message);
    if (effect) effect->SetActive(false);
    SetAllActive(objToEnable, true);
    // Runs last, so an object in both lists ends up off.
    SetAllActive(objToDisable, false);
}
