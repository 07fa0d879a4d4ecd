#pragma once
// The main menu's loadout panel: the guns in their categories (the weapon selector's groups, see
// LoadoutGuns), each with its model, name, price and six bars; a locked gun is bought with coins,
// an owned one equipped, and PLAY equips the gun shown and goes on to the mode cards. Choosing a
// category starts on, and equips, its first gun, which every category owns from the start. A gun
// whose store tag is owned (bought in the weapon store) is owned here too, and a gun bought or
// equipped here is owned in the store as well, so no weapon is ever sold twice. Whatever is equipped
// here is also the in-mission inventory's primary ("PrimaryWeaponID").
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

/// One bar of the six.
struct SpecificationRef {
    engine::Ref<engine::Image> fill;
};

/// One gun of a category.
struct SpecificationsValue {
    std::string Name;
    float power = 0, maxzoom = 0, stability = 0, reload = 0, LifeDetection = 0, ClipSize = 0;  ///< 0 to 1
    engine::Ref<engine::GameObject> Model;
    int Currency = 0;  ///< coins the buy button charges
    int Cash = 0;      ///< coins the cash purchase charges
    std::string Tag;   ///< the weapon store's ownership key of the same weapon
    // The gun's button, the container's child in gun order.
    engine::Ref<engine::Image> Face;                       ///< painted with the selected or unselected face
    engine::Ref<engine::GameObject> PriceMark, OwnedMark;  ///< price and padlock, or "OWNED"
};

struct WeaponCategory {
    engine::Ref<engine::Button> BTN_TypeSelect;
    glm::vec4 ClickedColor{1};                         ///< the button while its category is chosen
    engine::Ref<engine::GameObject> SubBtnsContainer;  ///< the category's gun buttons
    std::vector<SpecificationsValue> Weapon;
};

class WeaponSelectionController : public engine::Component {
public:
    WeaponSelectionController() { live_.Add(this); }
    ~WeaponSelectionController() override { live_.Remove(this); }
    /// Every loadout panel of the scene, shown or not.
    static const std::vector<WeaponSelectionController*>& All() { return live_.items(); }

    engine::Ref<engine::Text> txtGunName, txtGunPrice;
    glm::vec4 SelectedGun{1}, UnSelectedGun{1};  ///< the two faces of a gun button
    glm::vec4 TypeIdleColor{1};                  ///< the category buttons not chosen
    std::vector<WeaponCategory> WeaponSpecs;
    SpecificationRef bar_Power, bar_MaxZoom, bar_Stability, bar_Reload, bar_LifeDetection, ClipSize;
    engine::Ref<engine::Button> btn_CoinBuy, btn_CashBuy, btn_CurrencyBuy, btn_Equip, btn_Play;
    engine::Ref<engine::GameObject> equippedMark;  ///< in place of EQUIP while the shown gun is equipped
    int currentitem = 0;
    int currentWeaponType = 0;
    WeaponCategory CurrentWeapon;

    void Start() override;
    /// Every opening after the first re-reads the stored choice.
    void OnEnable() override;

    /// Choose a category: it is stored, and its first gun equipped and shown.
    void OnWeaponTypeClick(int weapontype);
    /// Show gun `no` of the chosen category.
    void OnWeaponClick(int no);
    void PurchaseGunCoin();
    void PurchaseGunCash();
    /// Equip the gun shown (an owned one).
    void EquipOnclick();
    /// On to the mode cards.
    void HuntOnclick();
    /// Show the stored category and its equipped gun.
    void onPanelOpen();
    void WeaponItemsUpdate();

    /// Gun `gun` of `category` is the player's: the first of each category, one bought here, or one
    /// whose store tag is owned.
    bool IsOwned(int category, int gun) const;
    /// The equipped gun of `category` as stored.
    static int EquippedGun(int category);
    /// The gun shown, or null before a category is chosen.
    const SpecificationsValue* ShownGun() const;

private:
    void WireButtons();
    void Purchase(int price, const char* shortLine);
    void Equip(int gun);
    void ShowContainers();
    void ShowOwnership(bool owned);
    void SetBars(const SpecificationsValue& gun);
    void ShowModel(const SpecificationsValue& gun);
    void PaintCategoryButtons();
    /// The chosen category's record, or null when the category holds no guns.
    const WeaponCategory* Category(int category) const;

    bool started_ = false;
    static inline engine::LiveList<WeaponSelectionController> live_;
};
