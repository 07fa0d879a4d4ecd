/*
 * Drives the menu's gun-choosing panel from the stored preferences. currentWeaponType, currentitem
 * and CurrentWeapon (a copy of the chosen category) say what is on show, and WeaponItemsUpdate
 * redraws the panel from them, so they must be set before it runs. A tab click stores the
 * category's first gun at once, a gun click only shows a gun, and buying or equipping stores the
 * one shown. Start takes the tab-click path, while later enables go through onPanelOpen, which
 * reads the stored choice and equips nothing.
 */
#include "game/store/WeaponSelectionController.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/MainMenuController.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/services/VaskAnalyticsManager.h"
#include "game/store/LoadoutGuns.h"
#include "game/store/StoreLedger.h"
#include "game/store/WeaponCatalogue.h"
#include "game/weapons/weaponselector.h"

namespace {

using engine::PlayerPrefs;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Paint(engine::Image* image, glm::vec4 color) {
    if (image) image->color = color;
}

void Wire(engine::Button* button, std::function<void()> onClick) {
    if (button) button->onClick.AddListener(std::move(onClick));
}

/// The stored choice, read as the weapon selector reads it: a category with no guns, or a gun
/// number past its category's, lands where the weapon it starts a mission with sits.
LoadoutGuns::Slot StoredSlot() {
    return LoadoutGuns::SlotOf(weaponselector::CurrentGun()).value_or(LoadoutGuns::Slot{});
}

/// Make `gun` of `category` the one the next mission starts with and the inventory's primary. A
/// category's free first gun is the loadout's to hand out, not the weapon store's: only a purchase
/// writes the store's tag, so tapping through the tabs gives nothing away there.
void StoreEquipped(int category, int gun) {
    // Three keys describe one choice: the category, the gun within that category, and the weapon
    // ID the inventory reads. They must change together, so callers run this inside a Transaction
    // or as part of a purchase.
    PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, category);
    PlayerPrefs::SetInt(LoadoutGuns::EquippedKey(category), gun);
    PlayerPrefs::SetInt(keys::PrimaryWeaponID, LoadoutGuns::WeaponID(category, gun));
}

}  // namespace

void WeaponSelectionController::Start() {
    WireButtons();
    // Set before the first category is shown; from here on OnEnable may refresh the panel.
    started_ = true;
    // Goes through the tab click, so the first showing equips gun 0 of the stored category.
    OnWeaponTypeClick(StoredSlot().category);
    if (VaskAnalyticsManager* analytics = VaskAnalyticsManager::instance)
        analytics->LogEvent(VaskAnalyticsEvent::WeaponSelect);
}

void WeaponSelectionController::OnEnable() {
    // An enable that comes before Start does nothing, because the buttons are not wired and no
    // category has been chosen yet.
    if (started_) onPanelOpen();
}

// Adds listeners without removing earlier ones, so it must run once per panel; a second call would
// make each click act twice.
void WeaponSelectionController::WireButtons() {
    for (int t = 0; t < static_cast<int>(WeaponSpecs.size()); ++t)
        Wire(WeaponSpecs[static_cast<std::size_t>(t)].BTN_TypeSelect.get(),
             [this, t] { OnWeaponTypeClick(t); });
    Wire(btn_CurrencyBuy.get(), [this] { PurchaseGunCoin(); });
    Wire(btn_Equip.get(), [this] {
        PlayButtonSound(0);
        EquipOnclick();
    });
    Wire(btn_Play.get(), [this] {
        PlayButtonSound(0);
        // Equip first, so the gun is stored before the menu moves on. EquipOnclick does nothing
        // for a gun that is not owned.
        EquipOnclick();
        HuntOnclick();
    });
}

// Null only for an index outside WeaponSpecs. A category without guns still returns its record,
// which is why OnWeaponTypeClick tests for an empty list as well.
const WeaponCategory* WeaponSelectionController::Category(int category) const {
    return category >= 0 && category < static_cast<int>(WeaponSpecs.size())
               ? &WeaponSpecs[static_cast<std::size_t>(category)]
               : nullptr;
}

// The pointer leads into CurrentWeapon, so it must not be kept across a change of category, which
// overwrites that copy.
const SpecificationsValue* WeaponSelectionController::ShownGun() const {
    const auto& guns = CurrentWeapon.Weapon;
    return currentitem >= 0 && currentitem < static_cast<int>(guns.size())
               ? &guns[static_cast<std::size_t>(currentitem)]
               : nullptr;
}

int WeaponSelectionController::EquippedGun(int category) {
    return PlayerPrefs::GetInt(LoadoutGuns::EquippedKey(category), 0);
}

bool WeaponSelectionController::IsOwned(int category, int gun) const {
    const WeaponCategory* record = Category(category);
    if (!record || gun < 0 || gun >= static_cast<int>(record->Weapon.size())) return false;
    const SpecificationsValue& spec = record->Weapon[static_cast<std::size_t>(gun)];
    // Three ways to own a gun, tried in order: being first in its category, the key written by a
    // purchase here, and the weapon store's record. A gun with an empty tag has no store record to
    // ask.
    return gun == 0 || PlayerPrefs::GetInt(LoadoutGuns::GunKey(category, gun), 0) != 0 ||
           (!spec.Tag.empty() && WeaponCatalogue::IsOwned(spec.Tag, spec.Currency));
}

void WeaponSelectionController::OnWeaponTypeClick(int weapontype) {
    PlayButtonSound(0);
    const WeaponCategory* record = Category(weapontype);
    if (!record || record->Weapon.empty()) return;
    currentWeaponType = weapontype;
    CurrentWeapon = *record;
    // Needs currentWeaponType and CurrentWeapon from the lines above. It also has to precede
    // OnWeaponClick, whose redraw compares the gun with the stored choice; otherwise the first gun
    // would be drawn as not yet equipped.
    Equip(0);
    engine::Log::InfoF("WeaponType:", weapontype);
    engine::Log::InfoF("WeaponType:", EquippedGun(weapontype));
    PaintCategoryButtons();
    OnWeaponClick(0);
}

void WeaponSelectionController::OnWeaponClick(int no) {
    PlayButtonSound(0);
    if (no < 0 || no >= static_cast<int>(CurrentWeapon.Weapon.size())) return;
    currentitem = no;
    WeaponItemsUpdate();
    engine::Log::InfoF("Weapon is :", currentWeaponType, ":", no);
}

// Order matters: ShowContainers paints every face of the category as unselected, and ShowModel
// then repaints the face of the gun on show.
void WeaponSelectionController::WeaponItemsUpdate() {
    const SpecificationsValue* gun = ShownGun();
    if (!gun) return;
    ShowContainers();
    ShowOwnership(IsOwned(currentWeaponType, currentitem));
    SetBars(*gun);
    ShowModel(*gun);
}

void WeaponSelectionController::ShowContainers() {
    // Hide every container before showing the chosen one at the end; CurrentWeapon refers to the
    // same object as its record in WeaponSpecs, so the reverse order would hide it again.
    for (const WeaponCategory& category : WeaponSpecs) SetShown(category.SubBtnsContainer.get(), false);
    for (int g = 0; g < static_cast<int>(CurrentWeapon.Weapon.size()); ++g) {
        const SpecificationsValue& gun = CurrentWeapon.Weapon[static_cast<std::size_t>(g)];
        Paint(gun.Face.get(), UnSelectedGun);
        const bool owned = IsOwned(currentWeaponType, g);
        SetShown(gun.PriceMark.get(), !owned);
        SetShown(gun.OwnedMark.get(), owned);
    }
    SetShown(CurrentWeapon.SubBtnsContainer.get(), true);
}

void WeaponSelectionController::ShowOwnership(bool owned) {
    const LoadoutGuns::Slot stored = StoredSlot();
    // Gun numbers repeat between categories, so both parts must match: with gun 2 of category 1
    // stored, gun 2 of category 0 is not marked as equipped.
    const bool equipped = owned && stored.category == currentWeaponType && stored.gun == currentitem;
    SetShown(btn_Play.get(), owned);
    // The conditional gives the null a GameObject type; a bare nullptr would be ambiguous between
    // the two SetShown overloads.
    SetShown(txtGunPrice ? &txtGunPrice->gameObject() : nullptr, !owned);
    SetShown(btn_CurrencyBuy.get(), !owned);
    SetShown(btn_Equip.get(), owned && !equipped);
    SetShown(equippedMark.get(), equipped);
}

// Sets the fills outright, with no animation; a bar without an image is skipped.
void WeaponSelectionController::SetBars(const SpecificationsValue& gun) {
    const std::pair<const SpecificationRef*, float> bars[] = {{&bar_Power, gun.power},
                                                              {&bar_MaxZoom, gun.maxzoom},
                                                              {&bar_Stability, gun.stability},
                                                              {&bar_Reload, gun.reload},
                                                              {&bar_LifeDetection, gun.LifeDetection},
                                                              {&ClipSize, gun.ClipSize}};
    for (const auto& [bar, value] : bars)
        if (engine::Image* fill = bar->fill.get()) fill->fillAmount = value;
}

void WeaponSelectionController::ShowModel(const SpecificationsValue& gun) {
    // Models of all categories are hidden, not just the current one's, since the model last shown
    // may belong to the category just left.
    for (const WeaponCategory& category : WeaponSpecs)
        for (const SpecificationsValue& other : category.Weapon) SetShown(other.Model.get(), false);
    if (engine::Text* name = txtGunName.get()) name->text = gun.Name;
    if (engine::Text* price = txtGunPrice.get()) price->text = std::to_string(gun.Currency);
    SetShown(gun.Model.get(), true);
    Paint(gun.Face.get(), SelectedGun);
}

void WeaponSelectionController::PaintCategoryButtons() {
    for (int t = 0; t < static_cast<int>(WeaponSpecs.size()); ++t) {
        const WeaponCategory& category = WeaponSpecs[static_cast<std::size_t>(t)];
        if (const engine::Button* button = category.BTN_TypeSelect.get())
            Paint(button->GetComponent<engine::Image>(),
                  t == currentWeaponType ? category.ClickedColor : TypeIdleColor);
    }
}

void WeaponSelectionController::Equip(int gun) {
    if (gun < 0 || gun >= static_cast<int>(CurrentWeapon.Weapon.size())) return;
    // One transaction for the three writes, so the stored category, gun and primary weapon ID stay
    // in step.
    PlayerPrefs::Transaction([&] { StoreEquipped(currentWeaponType, gun); });
}

void WeaponSelectionController::Purchase(int price, const char* shortLine) {
    const SpecificationsValue* gun = ShownGun();
    if (!gun) return;
    if (IsOwned(currentWeaponType, currentitem)) return EquipOnclick();  // never sold twice
    // Copied to locals so that the purchase callback records the gun that was on show when the
    // purchase began.
    const int category = currentWeaponType, item = currentitem;
    // The ownership key and the equipped choice are written in the callback given to the ledger,
    // which ties them to the payment; a bought gun is therefore equipped without another click.
    const bool bought = StoreLedger::Buy(gun->Tag, price, [&] {
        PlayerPrefs::SetInt(LoadoutGuns::GunKey(category, item), 1);
        StoreEquipped(category, item);
    });
    if (!bought) {
        engine::Log::Info(shortLine);
        return;
    }
    // Ownership and the stored choice have both changed, so the redraw swaps the price and buy
    // button for PLAY and the equipped mark.
    WeaponItemsUpdate();
    if (MainMenuController* menu = MainMenuController::instance) menu->UpdateCurrency();
}

void WeaponSelectionController::PurchaseGunCoin() {
    PlayButtonSound(0);
    if (const SpecificationsValue* gun = ShownGun()) Purchase(gun->Currency, "not Enough Coin");
}

void WeaponSelectionController::PurchaseGunCash() {
    if (const SpecificationsValue* gun = ShownGun()) Purchase(gun->Cash, "not Enough Cash");
}

void WeaponSelectionController::EquipOnclick() {
    if (!ShownGun() || !IsOwned(currentWeaponType, currentitem)) return;
    Equip(currentitem);
    WeaponItemsUpdate();
}

void WeaponSelectionController::HuntOnclick() {
    // On to the mode cards, the panel PLAY opens everywhere else in the menu.
    if (MainMenuController* menu = MainMenuController::instance) menu->GetScreen(Screens::iapShopGold);
}

void WeaponSelectionController::onPanelOpen() {
    const LoadoutGuns::Slot stored = StoredSlot();
    const WeaponCategory* record = Category(stored.category);
    if (!record) return;
    currentWeaponType = stored.category;
    CurrentWeapon = *record;
    // A stored number past the end falls back to the first gun: 4 in a category of three guns
    // shows gun 0. Only the display changes, the stored value stays.
    currentitem = stored.gun < static_cast<int>(record->Weapon.size()) ? stored.gun : 0;
    PaintCategoryButtons();
    WeaponItemsUpdate();
    if (MainMenuController* menu = MainMenuController::instance) menu->UpdateCurrency();
}
