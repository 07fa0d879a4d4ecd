/*
 * Maps the three slots to weapon IDs and passes each choice on to the weapon selector. Panel
 * clicks go through Choose, which refuses them until the opening delay has run out, while TakeSlot
 * skips that check. Both then close the panel, switch the weapon and highlight the slot. The
 * equipped IDs are read from the preferences or the trial weapon each time they are needed, so no
 * copy here can go stale.
 */
#include "game/mission/InGameInventoryHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/weapons/weaponselector.h"

namespace {

int PrimaryWeapon() {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // A trial weapon takes the place of the stored primary without overwriting the preference.
    if (holder && holder->isTrailWeapon) return holder->trailWeaponID;
    return engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0);
}

void Show(const InGameInventoryHandlerScript::ObjectList& objects, int index, bool on) {
    // IDs come from stored preferences and may have no entry in a list; such an index shows
    // nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
    if (engine::GameObject* object = objects[static_cast<std::size_t>(index)].get()) object->SetActive(on);
}

}  // namespace

int InGameInventoryHandlerScript::WeaponInSlot(int slot) {
    switch (slot) {
        case kSecondarySlot:
            return engine::PlayerPrefs::GetInt(keys::SecondaryWeaponID, 0);
        case kKnifeSlot:
            return weaponselector::kKnifeID;
        default:
            return PrimaryWeapon();
    }
}

void InGameInventoryHandlerScript::OnEnable() {
    selectedWeaponID = PrimaryWeapon();
    const int secondary = WeaponInSlot(kSecondarySlot);
    // With no separate list for the secondary slot, both equipped weapons light up in the one
    // list. Otherwise each list gets a single icon, passed twice because ShowOnly takes two
    // indices.
    if (secondaryWeaponIcons.empty()) {
        ShowOnly(weaponIcons, selectedWeaponID, secondary);
    } else {
        ShowOnly(weaponIcons, selectedWeaponID, selectedWeaponID);
        ShowOnly(secondaryWeaponIcons, secondary, secondary);
    }
    // Clicks are locked before the delay starts, so each opening begins with the full wait.
    isClickable_ = false;
    StartCoroutine(AllowClicksLater());
}

void InGameInventoryHandlerScript::OnDisable() {
    isClickable_ = false;
}

engine::Routine InGameInventoryHandlerScript::AllowClicksLater() {
    co_await engine::WaitForSeconds(kClickDelay);
    isClickable_ = true;
}

void InGameInventoryHandlerScript::ShowOnly(const ObjectList& icons, int first, int second) {
    // Everything goes off first, so icons of weapons equipped earlier don't stay lit; the order
    // matters because the two shown indices are among those switched off.
    for (std::size_t i = 0; i < icons.size(); ++i) Show(icons, static_cast<int>(i), false);
    Show(icons, first, true);
    Show(icons, second, true);
}

void InGameInventoryHandlerScript::OnPrimaryWeaponClick() {
    Choose(WeaponInSlot(kPrimarySlot), kPrimarySlot);
}

void InGameInventoryHandlerScript::OnSecondaryWeaponClick() {
    Choose(WeaponInSlot(kSecondarySlot), kSecondarySlot);
}

void InGameInventoryHandlerScript::OnKnif() {
    Choose(weaponselector::kKnifeID, kKnifeSlot);
}

void InGameInventoryHandlerScript::OnWeaponClick(int weaponID) {
    // A weapon equipped in both slots counts as the primary, and so does an ID that matches no
    // slot.
    const int slot = weaponID == weaponselector::kKnifeID ? kKnifeSlot
                     : weaponID == WeaponInSlot(kSecondarySlot) && weaponID != WeaponInSlot(kPrimarySlot)
                         ? kSecondarySlot
                         : kPrimarySlot;
    Choose(weaponID, slot);
}

void InGameInventoryHandlerScript::Choose(int weaponID, int slot) {
    if (!isClickable_) return;
    Close();
    Switch(weaponID, slot);
}

void InGameInventoryHandlerScript::TakeSlot(int slot) {
    Close();
    Switch(WeaponInSlot(slot), slot);
}

void InGameInventoryHandlerScript::Close() {
    engine::GameObject& closing = panel ? *panel : gameObject();
    closing.SetActive(false);
}

void InGameInventoryHandlerScript::Switch(int weaponID, int slot) {
    // The choice and the highlight are recorded even when there is no selector to switch.
    if (weaponselector* selector = wSelector.get()) selector->SwitchWeaponWithIndex(weaponID);
    selectedWeaponID = weaponID;
    Highlight(slot);
}

void InGameInventoryHandlerScript::Highlight(int slot) {
    selectedSlot_ = slot;
    for (std::size_t i = 0; i < weaponHighlighter.size(); ++i)
        Show(weaponHighlighter, static_cast<int>(i), false);
    Show(weaponHighlighter, slot, true);
}
