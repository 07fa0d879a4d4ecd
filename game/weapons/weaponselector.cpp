/*
 * Keeps one weapon of the list in the player's hands and feeds the HUD its figures. Awake hides
 * the models, fills the grenade stock and picks the start weapon, which Start then shows. A switch
 * runs two coroutines side by side: HideWeapon tells the old weapon to retract, while SelectWeapon
 * clears the hands, waits and brings up the new one with "doNormal". currentweapon stays the start
 * weapon through such a switch, and equipWeapon holds the last ID asked for.
 */
#include "game/weapons/weaponselector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/playerprefz.h"
#include "game/player/playercontroller.h"
#include "game/weapons/knife.h"

namespace {

constexpr float kEmptyHandsTime = 0.5f;  // between the old weapon going and the new one showing
constexpr float kPutAwayTime = 0.15f;
constexpr int kStartGrenades = 10;

// Returns the data holder only while a trial weapon is set, so callers can use a null result to
// mean the player's own choice.
const MMDataPersistenceHolderScript* ActiveTrial() {
    const auto* holder = MMDataPersistenceHolderScript::Instance;
    return holder && holder->isTrailWeapon ? holder : nullptr;
}

}  // namespace

// Each category stores its own gun index under a key ending in the category number, and the offset
// turns it into a weapon ID. Category 1 with gun 2 gives ID 6, category 2 with gun 0 gives ID 9.
// With nothing stored the result is category 1, gun 0, so ID 4; an unknown category falls back to
// ID 0.
int weaponselector::CurrentGun() {
    const int category = engine::PlayerPrefs::GetInt(playerprefz::STR_CurrentWeaponType, 1);
    const int gun =
        engine::PlayerPrefs::GetInt(std::string(playerprefz::STR_CurrentGun) + std::to_string(category), 0);
    switch (category) {
        case 0:
            return gun;
        case 1:
            return gun + 4;
        case 2:
            return gun + 9;
        default:
            return 0;
    }
}

void weaponselector::Awake() {
    HideAllWeapons();
    grenade = kStartGrenades;
    const auto* trial = ActiveTrial();
    currentweapon = trial ? trial->trailWeaponID : CurrentGun();
    // Slots that already exist are kept, along with the ammunition recorded in them.
    if (WeaponsAmmo.empty()) MakeAmmoSlots();
}

void weaponselector::OnEnable() {
    showAIM(true);
}

void weaponselector::Start() {
    StartCoroutine(SelectWeapon(currentweapon));
}

void weaponselector::SwitchWeaponWithIndex(int weaponID) {
    if (weaponID == equipWeapon) return;
    // Before the first switch equipWeapon still holds its placeholder 1000, so the weapon to put
    // away is the start weapon. With start weapon 4, a switch to 23 retracts 4, and the next
    // switch retracts 23.
    const int leaving = isOnce ? equipWeapon : currentweapon;
    // The weapon being left hears "doRetract" before the select routine puts every weapon away.
    StartCoroutine(HideWeapon(leaving));
    StartCoroutine(SelectWeapon(weaponID));
    isOnce = true;
    equipWeapon = weaponID;
}

void weaponselector::EquipPrimaryWeapon() {
    const auto* trial = ActiveTrial();
    StartCoroutine(SelectWeapon(trial ? trial->trailWeaponID : currentweapon));
}

engine::Routine weaponselector::SelectWeapon(int weaponID) {
    HideAllWeapons();
    if (auto* controller = GetComponent<playercontroller>()) controller->IsLowAmmo(false);
    co_await engine::WaitForSeconds(kEmptyHandsTime);
    if (engine::GameObject* weapon = WeaponObject(weaponID)) {
        weapon->SetActive(true);
        weapon->BroadcastMessage("doNormal");
    }
}

engine::Routine weaponselector::HideWeapon(int weaponID) {
    engine::Ref<engine::GameObject> weapon = WeaponObject(weaponID);
    if (!weapon) co_return;
    weapon->BroadcastMessage("doRetract");
    // This wait is shorter than the 0.5 s of empty hands, so the late hide comes before the new
    // weapon of the same switch appears.
    co_await engine::WaitForSeconds(kPutAwayTime);
    if (weapon) weapon->SetActive(false);
}

void weaponselector::showAIM(bool show) {
    if (AIM) AIM->SetActive(show);
}

// Replaces the slot's figure, whereas InitCurrentWeaponAmmo adds to it. An ID outside the list is
// ignored.
void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    if (currentweapon >= 0 && currentweapon < static_cast<int>(WeaponsAmmo.size()))
        WeaponsAmmo[currentweapon] = amountAmmo;
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    // A weapon may report its ammunition before there are slots; making them here keeps that
    // figure from being dropped.
    if (WeaponsAmmo.empty()) MakeAmmoSlots();
    if (currentweapon >= 0 && currentweapon < static_cast<int>(WeaponsAmmo.size()))
        WeaponsAmmo[currentweapon] += amountAmmo;
}

namespace {

/// The weapon-cycling debug key works only while no control is bound to it: by default R reloads,
/// and a reload must never also switch the weapon.
bool DebugKeyFree(engine::Key key) {
    const engine::InputBindings& bindings = engine::Input::Current().keyboardMouse().bindings();
    // Goes through the keyboard and mouse keys of every virtual button, and one match is enough to
    // disable the debug key.
    for (int b = 0; b < engine::kButtonCount; ++b)
        for (engine::Key bound : bindings.keys(static_cast<engine::VirtualButton>(b)))
            if (bound == key) return false;
    return true;
}

}  // namespace

void weaponselector::Update() {
    ShowHud();
    KnifeStrikeControl();
    if (engine::Input::GetKeyDown(engine::Key::R) && !Weapons.empty() && DebugKeyFree(engine::Key::R)) {
        // Debug: step through the list, back to the first weapon after the last.
        currentweapon = (currentweapon + 1) % static_cast<int>(Weapons.size());
        StartCoroutine(SelectWeapon(currentweapon));
    }
}

void weaponselector::KnifeStrikeControl() {
    if (!engine::Input::Current().buttonDown(engine::VirtualButton::KnifeStrike)) return;
    engine::GameObject* blade = WeaponObject(kKnifeID);
    // In the hand the knife answers the key itself.
    if (blade == nullptr || blade->activeSelf()) return;
    // The request is left on the knife before the switch, since the knife is still inactive and
    // appears only after the empty-hands wait.
    if (auto* edge = blade->GetComponent<knife>()) edge->strikeWhenReady = true;
    SwitchWeaponWithIndex(kKnifeID);
}

void weaponselector::ShowHud() {
    if (ammotext) ammotext->text = std::to_string(currentammo);
    if (grenadetext) grenadetext->text = std::to_string(grenade);
}

void weaponselector::HideAllWeapons() {
    for (const auto& weapon : Weapons)
        if (weapon) weapon->SetActive(false);
}

void weaponselector::MakeAmmoSlots() {
    WeaponsAmmo.assign(Weapons.size(), 0);
}

// Gives null for an ID outside the list, such as the placeholder 1000, and for an empty entry, so
// callers need only one test.
engine::GameObject* weaponselector::WeaponObject(int weaponID) const {
    if (weaponID < 0 || weaponID >= static_cast<int>(Weapons.size())) return nullptr;
    return Weapons[weaponID].get();
}
