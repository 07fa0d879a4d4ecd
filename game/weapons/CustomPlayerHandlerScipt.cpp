/*
 * Keeps the id of the weapon to return to and passes weapon switches on to the selector. Awake
 * seeds the id, EquipWeapon updates it and EquipWeaponLastWeapon only reads it.
 */
#include "game/weapons/CustomPlayerHandlerScipt.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"
#include "game/weapons/weaponselector.h"

void CustomPlayerHandlerScipt::Awake() {
    controller = GetComponent<playercontroller>();
    selector = GetComponent<weaponselector>();
    // Without a holder, or with its flag off, the saved primary weapon is used, or 0 if none was
    // saved; the field's initial 4 is overwritten either way.
    const auto* holder = MMDataPersistenceHolderScript::Instance;
    weaponToEquipID = holder && holder->isTrailWeapon ? holder->trailWeaponID
                                                      : engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0);
}

void CustomPlayerHandlerScipt::OnEnable() {
    if (knife) knife->SetActive(false);
}

void CustomPlayerHandlerScipt::EquipWeapon(int weaponID) {
    // The detonator is lent for one task; the weapon to go back to stays the one held before.
    if (weaponID != weaponselector::kDetonatorID) weaponToEquipID = weaponID;
    if (selector) selector->SwitchWeaponWithIndex(weaponID);
}

// After a gun and then the detonator the id still names the gun, so this brings the gun back.
void CustomPlayerHandlerScipt::EquipWeaponLastWeapon() {
    if (selector) selector->SwitchWeaponWithIndex(weaponToEquipID);
}
