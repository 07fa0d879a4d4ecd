#pragma once
// The player's weapons: every weapon model under the weapon root, index = weapon ID, all inactive
// but the one in the hands. Chooses the start weapon, runs each switch with its timing (hands empty
// for 0.5 s), keeps the HUD ammunition and grenade figures and the grenade stock.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class weaponselector : public engine::Component {
public:
    static constexpr int kKnifeID = 23;
    static constexpr int kDetonatorID = 31;

    std::vector<engine::Ref<engine::GameObject>> Weapons;         ///< weapon models, index = weapon ID
    std::vector<int> WeaponsAmmo;                                 ///< reserve mirror, one slot per weapon
    int grenade = 0;                                              ///< grenades left; 10 on wake
    float lastGrenade = 0;                                        ///< time since level load of the last throw
    engine::Ref<engine::Text> ammotext, clipSizeTM, grenadetext;  ///< HUD: magazine, magazine size, grenades
    int currentammo = 10;                 ///< magazine of the equipped gun, written by the gun
    engine::Ref<engine::GameObject> AIM;  ///< the crosshair
    int currentweapon = 0;                ///< the start weapon ID; the ammo slot the gun writes
    int equipWeapon = 1000;               ///< last ID asked for through SwitchWeaponWithIndex
    bool isOnce = false;                  ///< a switch through SwitchWeaponWithIndex happened

    /// Start weapon ID from the stored category and gun.
    static int CurrentGun();
    /// Switch to a weapon: the old one goes at once, the new one shows 0.5 s later.
    void SwitchWeaponWithIndex(int weaponID);
    /// Show the start weapon again (after a respawn).
    void EquipPrimaryWeapon();
    void showAIM(bool show);
    /// The equipped gun's reserve after a reload.
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    /// Make the ammunition slots if there are none, then add to the slot of `currentweapon`.
    void InitCurrentWeaponAmmo(int amountAmmo);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void HideAllWeapons();
    void MakeAmmoSlots();
    engine::GameObject* WeaponObject(int weaponID) const;
    engine::Routine SelectWeapon(int weaponID);
    engine::Routine HideWeapon(int weaponID);
    void ShowHud();
    /// The knife-strike key: out comes the knife, and it strikes as soon as it is ready.
    void KnifeStrikeControl();
};
