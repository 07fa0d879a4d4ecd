#pragma once
// The weapon store scene's screen: two category panels of weapon buttons, the weapon holder that
// shows the chosen weapon's model and fires a test shot, its name, price and four bars, buying with
// coins and the two equipped slots. Showing an owned weapon equips it in the category being worked
// in; back goes to the main menu through the loading screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Animation;
class AudioClip;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class WeaponSelectionScript : public engine::Component {
public:
    WeaponSelectionScript() { live_.Add(this); }
    ~WeaponSelectionScript() override { live_.Remove(this); }
    /// Every store screen of the scene, shown or not.
    static const std::vector<WeaponSelectionScript*>& All() { return live_.items(); }

    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    using TextList = std::vector<engine::Ref<engine::Text>>;
    static constexpr float kCategoryLockout =
        0.5f;  ///< seconds after a switch that category clicks are ignored
    static constexpr float kBarStep = 0.02f, kBarWait = 0.005f;
    static constexpr float kCountStepWait = 0.05f;

    // Per weapon, by weapon ID.
    std::vector<std::string> weaponsName;
    std::vector<std::string> weaponsTag;
    std::vector<int> weaponsAmountInGame;  ///< price in coins: 0 (free) or at least 10
    std::vector<float> weaponPower, weaponDamage, weaponRange, weaponGrip;
    std::vector<int> weaponsCategory;  ///< the panel that holds it: 0 primary, 1 secondary
    ObjectList weaponModels;           ///< in the weapon holder; each carries a legacy "Fire" clip
    ObjectList muzzleVFX;
    std::vector<std::shared_ptr<const engine::AudioClip>> weaponFireSfX;
    std::vector<engine::Sprite> weaponRendererSprite;  ///< icon of the equipped slots
    TextList weaponNamesTM, weaponsAmountTM;           ///< on each weapon's button
    ObjectList isWeaponLocked, isWeaponUnLocked;       ///< markers on each weapon's button
    ObjectList selectedWeaopnHighlighter;
    std::vector<std::string> GunsInfo;

    // The screen.
    int selectedWeaponID = -1;  ///< the weapon shown; none yet
    int catagoryType = 0;       ///< 0 primary, 1 secondary: where a shown owned weapon is equipped
    int tempSelectedType = -1;  ///< the category panel shown
    bool isTypeClickable = true;
    ObjectList weaponsCatagories;  ///< 0 primary, 1 secondary panel
    ObjectList lockedData;         ///< shown for a locked weapon
    ObjectList unlockData;         ///< shown for an owned one; entry 0 is the play control
    engine::Ref<engine::GameObject> btnBuyInGame;
    engine::Ref<engine::GameObject> dialogueNotEnoughCash;
    engine::Ref<engine::Text> coinsCounter;
    engine::Ref<engine::Text> weaponInGameAmountTM;
    engine::Ref<engine::Text> SelectedWeaponName;
    engine::Ref<engine::Image> powerBar, damageBar, rangeBar, gripBar;
    engine::Ref<engine::Text> powerPercentageText, damagePercentageText, rangePercentageText,
        gripPercentageText;
    engine::Ref<engine::Image> equpedPrimaryEquipWeapon, equpedSecondaryEquipWeapon;
    engine::Ref<engine::Text> equippedPrimaryName, equippedSecondaryName;  ///< beside the slot images
    ObjectList weaponEquipEffect;                         ///< 0 on the primary slot, 1 on the secondary slot
    engine::Ref<engine::Animation> weaponHolderAnimator;  ///< "Present" ends with WeaponFireTesterClick
    ObjectList objToDisable;
    engine::Ref<engine::Text> txt_GunInfo;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWeaponsTypeClick(int selectedWeaponType);
    void BtnOnWeaponClick(int weaponID);
    /// Buy the shown weapon when the coins reach its price; with fewer nothing happens but the
    /// not-enough-coins note.
    void BtnOnBuyClick();
    void OnBtnEquipClick();
    void UnlockSelectedWeapon();
    void UpdatAllWeaponStatus();
    void ChangeEquipWeaponImage();
    /// The test shot of the shown weapon, when its model is not firing already.
    void WeaponFireTesterClick();
    void TriggerFireSFX(int iD);
    /// Back: the loading screen, then the main menu.
    void MMSceneTrigger();
    void ToSetCatagoryButtonClickable() { isTypeClickable = true; }
    void HideMuzzleFlash();

    /// Whether weapon `id` is the player's (free, or its tag stored as owned).
    bool IsOwned(int id) const;
    /// The equipped weapon of the category being worked in; -1 for another category.
    int EquippedInCategory() const;

    VASK_MESSAGES(engine::Component,
                  engine::Msg("WeaponFireTesterClick", &WeaponSelectionScript::WeaponFireTesterClick),
                  engine::Msg("ToSetCatagoryButtonClickable",
                              &WeaponSelectionScript::ToSetCatagoryButtonClickable),
                  engine::Msg("HideMuzzleFlash", &WeaponSelectionScript::HideMuzzleFlash))

private:
    void EnableWeaponByID(int id);
    void ShowOwned(bool owned);
    void PlayStateCheck();
    void UpdatingState(const std::string& tag);
    void ShowStats(int id);
    void ShowEquippedSlots();
    engine::Routine BarFill(engine::Ref<engine::Image> bar, float target);
    engine::Routine CountDown(int price);
    /// The weapon a category opens on: the one equipped there, or its first weapon when the stored
    /// one belongs to the other panel (a fresh store's secondary reads weapon 0, a primary).
    int OpeningWeapon(int type) const;
    static engine::GameObject* Entry(const ObjectList& list, int index);
    static inline engine::LiveList<WeaponSelectionScript> live_;
};
