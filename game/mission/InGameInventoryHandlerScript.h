#pragma once
// The in-mission weapon choice: the primary weapon (or the trial weapon), the secondary weapon and
// the knife. Opening it shows the icons of the two equipped weapons; it takes clicks only 1.5 s
// after it opened, so the weapon selector's switch before has surely ended. A choice switches
// weapon, closes the panel and highlights the chosen slot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class weaponselector;

class InGameInventoryHandlerScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    enum Slot { kPrimarySlot = 0, kSecondarySlot = 1, kKnifeSlot = 2 };
    static constexpr float kClickDelay = 1.5f;  ///< seconds of scaled time after opening

    engine::Ref<weaponselector> wSelector;
    int selectedWeaponID = 0;               ///< weapon ID of the last choice
    ObjectList weaponHighlighter;           ///< 0 primary, 1 secondary, 2 knife
    ObjectList weaponIcons;                 ///< by catalogue index
    ObjectList secondaryWeaponIcons;        ///< by catalogue index, in the secondary slot; empty: weaponIcons
    engine::Ref<engine::GameObject> panel;  ///< closed on every choice; none: this object

    void OnPrimaryWeaponClick();
    void OnSecondaryWeaponClick();
    void OnKnif();
    /// A weapon by its ID, highlighted in the slot it belongs to (the knife, the secondary, else the
    /// primary).
    void OnWeaponClick(int weaponID);
    /// A shortcut (keys, wheel, shoulder buttons): switch straight to the slot's weapon and highlight
    /// it; an open panel closes. The caller spaces its switches as the panel does.
    void TakeSlot(int slot);
    /// The weapon the slot holds now: the trial or stored primary, the stored secondary, the knife.
    static int WeaponInSlot(int slot);
    /// The slot of the last choice.
    int selectedSlot() const { return selectedSlot_; }
    bool isClickable() const { return isClickable_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int weaponID, int slot);
    void Close();
    void Switch(int weaponID, int slot);
    void Highlight(int slot);
    static void ShowOnly(const ObjectList& icons, int first, int second);
    engine::Routine AllowClicksLater();

    bool isClickable_ = false;
    int selectedSlot_ = kPrimarySlot;
};
