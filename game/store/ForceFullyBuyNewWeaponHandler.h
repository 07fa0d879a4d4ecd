#pragma once
// The gift panel: at two points of progress ("LevelCount" 2 and 5) the player is handed a new
// weapon for free, once each. "LevelCount" counts the missions won; the result screen's counter
// advances it and opens the panel when a gift is due.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ForceFullyBuyNewWeaponHandler : public engine::Component {
public:
    static constexpr int kCQ16Level = 2, kSpectreLevel = 5;
    static constexpr int kCQ16GiftWeapon = 24, kSpectreGiftWeapon = 13;  ///< "EquipedWeaponID" values
    static constexpr std::string_view kCQ16Tag = "CQ-16", kSpectreTag = "SPECTRE-M4";

    engine::Ref<engine::GameObject> CQ16, Spectre;  ///< the two gift displays
    engine::Ref<engine::GameObject> adsHolder;      ///< hidden while a gift is shown

    /// A gift is waiting at the stored "LevelCount".
    static bool GiftDue();
    /// One more mission won.
    static void CountWonMission();

    void OnEnable() override;
    /// Continue: the panel goes and the advertising space comes back.
    void SwitchToMM();
};
