#pragma once
// The weapon shop of a mission, opened from the pause panel: the game stands still while it is
// open. A tile of a weapon not owned shows its price and sells it for coins; an owned one shows
// "SELECT". Either way the player switches to the weapon at once and play resumes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class weaponselector;

class InventoryWeaponSelectionScript : public engine::Component {
public:
    static constexpr float kPopupTime = 2;  ///< seconds of play the not-enough-coins note stays

    engine::Ref<weaponselector> wSelector;
    engine::Ref<engine::Text> haveCashTM;
    engine::Ref<engine::GameObject> dontEnoughCash;
    // By button index.
    std::vector<engine::Ref<engine::Button>> weaponsButtons;
    std::vector<engine::Ref<engine::Text>> weaponNameLabels, weaponPriceLabels;
    std::vector<engine::Ref<engine::GameObject>> weaponLockMarkers;
    std::vector<int> weaponsOrgID;  ///< the catalogue weapon each button gives
    std::vector<int> weaponsAmount;
    std::vector<std::string> weaponsTag;
    std::vector<std::string> weaponsName;
    std::vector<engine::Ref<engine::GameObject>> Indicator;  ///< faded out while the shop is open

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Buy (when not owned and the coins reach the price) and switch to the weapon of button i.
    void OnBtnGunSelect(int ID);
    void OnWeaponClickByID(int weaponID);
    void ShowNotEnoughCashPopup();
    void DisableNotEnoughCashPopup();
    /// Leave the shop without a change; play resumes.
    void BtnOnCloseClick();

    VASK_MESSAGES(engine::Component, engine::Msg("DisableNotEnoughCashPopup",
                                                 &InventoryWeaponSelectionScript::DisableNotEnoughCashPopup))

private:
    void WriteLabels();
    void SetIndicatorAlpha(float alpha);
    void Close();
};
