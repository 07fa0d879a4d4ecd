/*
 * Hands out two milestone weapons by comparing the stored mission count with fixed levels and a
 * given-flag for each gift. The count is advanced first, GiftDue then tells whether to open the
 * panel, and enabling the panel gives the gift.
 */
#include "game/store/ForceFullyBuyNewWeaponHandler.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

namespace {

using engine::PlayerPrefs;

/// Give one gift: its display, its given-flag, the weapon number nothing reads, and the weapon
/// itself, which the flag alone would not give (its catalogue tag is the ownership key).
void Give(engine::GameObject* display, std::string_view flag, int weaponNumber, std::string_view tag) {
    if (display) display->SetActive(true);
    // The three writes go together, so the given-flag cannot be stored without the weapon it
    // stands for.
    PlayerPrefs::Transaction([&] {
        PlayerPrefs::SetInt(flag, 1);
        PlayerPrefs::SetInt(keys::EquipedWeaponID, weaponNumber);
        PlayerPrefs::SetInt(tag, 1);
    });
}

}  // namespace

// The count must match exactly: 2 with the CQ16 flag at 0 is due, while 3 is not, even if that
// flag is still 0.
bool ForceFullyBuyNewWeaponHandler::GiftDue() {
    const int level = PlayerPrefs::GetInt(keys::LevelCount, 0);
    return (level == kCQ16Level && PlayerPrefs::GetInt(keys::CQ16, 0) == 0) ||
           (level == kSpectreLevel && PlayerPrefs::GetInt(keys::spectreM4, 0) == 0);
}

void ForceFullyBuyNewWeaponHandler::CountWonMission() {
    PlayerPrefs::SetInt(keys::LevelCount, PlayerPrefs::GetInt(keys::LevelCount, 0) + 1);
}

void ForceFullyBuyNewWeaponHandler::OnEnable() {
    if (adsHolder) adsHolder->SetActive(false);
    const int level = PlayerPrefs::GetInt(keys::LevelCount, 0);
    // Repeats GiftDue's conditions to learn which gift it is, so a change to one must be made in
    // both. Once Give has set the flag, enabling the panel again at the same count gives nothing.
    if (level == kCQ16Level && PlayerPrefs::GetInt(keys::CQ16, 0) == 0) {
        Give(CQ16.get(), keys::CQ16, kCQ16GiftWeapon, kCQ16Tag);
    } else if (level == kSpectreLevel && PlayerPrefs::GetInt(keys::spectreM4, 0) == 0) {
        Give(Spectre.get(), keys::spectreM4, kSpectreGiftWeapon, kSpectreTag);
    }
}

void ForceFullyBuyNewWeaponHandler::SwitchToMM() {
    if (adsHolder) adsHolder->SetActive(true);
    gameObject().SetActive(false);
}
