/*
 * Rolls an item each time the object is enabled and hands it over when the player enters the
 * trigger. Roll settles both the item and whether it can be seen; Apply then adds to a stored
 * count or switches the gun, by the rolled weaponID. After the sound the root is switched off
 * rather than destroyed, so enabling it again rolls a new item.
 */
#include "game/mission/InGameWeaponPickupScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/weapons/weaponselector.h"

namespace {

constexpr int kRareShare = 31;  // percent of rolls that give items 3..5
constexpr int kUnseenRoll = 3;  // one face of a six-sided roll shows nothing

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

void InGameWeaponPickupScript::Awake() {
    // A selector that is already assigned is kept; otherwise it comes from the object tagged as
    // the player.
    if (!wSelector)
        if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
            wSelector = player->GetComponent<weaponselector>();
}

void InGameWeaponPickupScript::OnEnable() {
    Roll();
}

void InGameWeaponPickupScript::Roll() {
    const int r = engine::Random::Range(0, 100);
    // The upper bound is exclusive: r from 0 to 30 draws item 3, 4 or 5, and r from 31 to 99 draws
    // item 0 or 1.
    weaponID = r < kRareShare ? engine::Random::Range(3, 6) : engine::Random::Range(0, 2);
    // The model of an earlier roll may still be on, so all of them go off before one is shown.
    for (const auto& model : weaponModels)
        if (model) model->SetActive(false);
    // Being unseen changes only the glow and the model: the trigger doesn't ask for it, so the
    // item can still be picked up.
    hidden_ = engine::Random::Range(0, 6) == kUnseenRoll;
    if (pickupEffect) pickupEffect->SetActive(!hidden_);
    if (!hidden_ && InRange(weaponModels, weaponID))
        if (engine::GameObject* model = weaponModels[static_cast<std::size_t>(weaponID)].get())
            model->SetActive(true);
}

void InGameWeaponPickupScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    engine::Log::InfoF("Pickup taken: item ", weaponID);
    Apply();
    PlayPickupSound();
    engine::GameObject& root = pickupRoot ? *pickupRoot : gameObject();
    root.SetActive(false);
}

void InGameWeaponPickupScript::Apply() {
    if (weaponID == kGrenadesItem) {
        AddToStore(keys::haveGrenades, kGrenadesPerPickup);
        if (GrenadeThrowHandlerScript::Instance) GrenadeThrowHandlerScript::Instance->RefreshGrenadeStatus();
    } else if (weaponID == kHealthKitItem) {
        AddToStore(keys::haveHealthKit, 1);
        // The control keeps its own count: it reads the new kit first, so the kit picked up heals.
        if (HealthKitHandlerScript* kits = HealthKitHandlerScript::Instance) {
            kits->RefreshInsulinStatus();
            kits->OnHealthKitClick();
        }
    } else {
        TakeGun();
    }
}

void InGameWeaponPickupScript::TakeGun() {
    weaponselector* selector = wSelector.get();
    if (!selector || !InRange(equipedWeaponID, weaponID)) return;
    // Two lookups lead to the gun: the item gives an entry, and the entry gives the weapon ID. If
    // item 4 holds entry 1, the selector gets weaponOrgGameID[1]. An index outside either list
    // leaves the weapon as it is.
    const int entry = equipedWeaponID[static_cast<std::size_t>(weaponID)];
    if (InRange(weaponOrgGameID, entry))
        selector->SwitchWeaponWithIndex(weaponOrgGameID[static_cast<std::size_t>(entry)]);
}

void InGameWeaponPickupScript::AddToStore(std::string_view key, int amount) {
    // A key not stored yet counts as 0, so the first pickup creates it.
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + amount);
}

void InGameWeaponPickupScript::PlayPickupSound() {
    engine::AudioSource* source = myAudioSource.get();
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    // Unlike the hit effects, this stays silent when there is no sound manager.
    if (source && pickupSound && sound && sound->isSound) source->PlayOneShot(pickupSound);
}
