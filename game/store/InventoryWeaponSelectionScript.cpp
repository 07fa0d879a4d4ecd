/*
 * Runs the in-mission weapon shop over parallel lists that share one button index. Enabling it
 * refreshes the labels and stops time, and disabling it starts time again. A button press buys the
 * weapon if needed, then equips it and closes the panel, while a purchase that fails leaves the
 * panel open with a note.
 */
#include "game/store/InventoryWeaponSelectionScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"
#include "game/store/WeaponCatalogue.h"
#include "game/weapons/SlomoTimeManagerScript.h"
#include "game/weapons/weaponselector.h"

namespace {

// Gives null for an index outside the list, so lists of unequal length can be read with the same
// button index.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

}  // namespace

void InventoryWeaponSelectionScript::Awake() {
    WriteLabels();
}

void InventoryWeaponSelectionScript::WriteLabels() {
    for (int i = 0; i < static_cast<int>(weaponsTag.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int* price = At(weaponsAmount, i);
        // A missing price counts as 1 and not 0, because IsOwned takes a price of 0 as free and
        // would show the weapon as owned.
        const bool owned = WeaponCatalogue::IsOwned(weaponsTag[at], price ? *price : 1);
        if (const auto* name = At(weaponNameLabels, i); name && *name && At(weaponsName, i))
            (*name)->text = weaponsName[at];
        if (const auto* label = At(weaponPriceLabels, i); label && *label)
            (*label)->text = owned ? "SELECT" : std::to_string(price ? *price : 0);
        if (const auto* lock = At(weaponLockMarkers, i); lock && *lock) (*lock)->SetActive(!owned);
    }
}

void InventoryWeaponSelectionScript::SetIndicatorAlpha(float alpha) {
    for (const auto& object : Indicator)
        if (auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr)
            group->alpha = alpha;
}

// The balance and the labels are read again on each opening, since coins and ownership may have
// changed since the last one.
void InventoryWeaponSelectionScript::OnEnable() {
    if (haveCashTM) haveCashTM->text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins, 0));
    WriteLabels();
    SetIndicatorAlpha(0);
    // The slow-motion flag and the time scale are changed as a pair, and OnDisable puts both back.
    // Leaving out either half there would let the shop's state leak into play.
    SlomoTimeManagerScript::isTime = false;
    engine::Time::SetTimeScale(0);
}

void InventoryWeaponSelectionScript::OnDisable() {
    SetIndicatorAlpha(1);
    SlomoTimeManagerScript::isTime = true;
    engine::Time::SetTimeScale(1);
}

// The ID is a button index, not a weapon ID. With weaponsOrgID {0, 4, 9}, button 2 leads to weapon
// 9. If the tag, price or weapon ID is missing for that index, the press does nothing.
void InventoryWeaponSelectionScript::OnBtnGunSelect(int ID) {
    const std::string* tag = At(weaponsTag, ID);
    const int* price = At(weaponsAmount, ID);
    const int* weaponID = At(weaponsOrgID, ID);
    if (!tag || !price || !weaponID) return;
    if (!WeaponCatalogue::IsOwned(*tag, *price)) {
        // Buy checks the coins and writes nothing when they are short, so returning here leaves
        // the balance and the equipped weapon unchanged.
        if (!StoreLedger::Buy(*tag, *price)) return ShowNotEnoughCashPopup();
        if (auto* holder = MMDataPersistenceHolderScript::Instance) holder->ReductAmountM(*price, haveCashTM);
        WriteLabels();
    }
    OnWeaponClickByID(*weaponID);
}

void InventoryWeaponSelectionScript::ShowNotEnoughCashPopup() {
    engine::GameObject* popup = dontEnoughCash.get();
    // While the note is up, further presses stop here, so they do not queue more calls to hide it.
    if (!popup || popup->activeSelf()) return;
    popup->SetActive(true);
    Invoke("DisableNotEnoughCashPopup", kPopupTime);
}

void InventoryWeaponSelectionScript::DisableNotEnoughCashPopup() {
    if (engine::GameObject* popup = dontEnoughCash.get()) popup->SetActive(false);
}

void InventoryWeaponSelectionScript::OnWeaponClickByID(int weaponID) {
    // The selector changes the weapon in hand now, and the ledger stores the choice for the next
    // mission. Without a selector the choice is still stored.
    if (weaponselector* selector = wSelector.get()) selector->SwitchWeaponWithIndex(weaponID);
    StoreLedger::EquipPrimary(weaponID);
    Close();
}

void InventoryWeaponSelectionScript::BtnOnCloseClick() {
    Close();
}

void InventoryWeaponSelectionScript::Close() {
    gameObject().SetActive(false);
    // Opened over the pause panel: leaving the shop goes back into the fight, not to the pause.
    if (GP_UIManagerScript* ui = GP_UIManagerScript::instance) ui->BtnOnResumeClick();
}
