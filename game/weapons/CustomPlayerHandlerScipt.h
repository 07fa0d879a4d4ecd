#pragma once
// Remembers the weapon to go back to when a mission hands the player a temporary one (the
// remote-bomb detonator).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class playercontroller;
class weaponselector;

class CustomPlayerHandlerScipt : public engine::Component {
public:
    int weaponToEquipID = 4;                ///< weapon to return to
    engine::Ref<engine::GameObject> knife;  ///< knife model, hidden when enabled
    engine::Ref<playercontroller> controller;
    engine::Ref<weaponselector> selector;

    /// Switch to a weapon; remember it as the return weapon unless it is the detonator.
    void EquipWeapon(int weaponID);
    /// Switch back to the remembered weapon.
    void EquipWeaponLastWeapon();

    void Awake() override;
    void OnEnable() override;

    VASK_MESSAGES(engine::Component, engine::Msg("EquipWeapon", &CustomPlayerHandlerScipt::EquipWeapon),
                  engine::Msg("EquipWeaponLastWeapon", &CustomPlayerHandlerScipt::EquipWeaponLastWeapon))
};
