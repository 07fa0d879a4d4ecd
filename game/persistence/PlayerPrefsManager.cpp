#include "game/persistence/PlayerPrefsManager.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"

using engine::PlayerPrefs;

void PlayerPrefsManager::OnEnable() {
    if (PlayerPrefs::GetInt(keys::v1_0, 0) != 0) return;
    WriteFirstRunValues();
}

namespace {

void WriteSettingsAndName() {
    PlayerPrefs::SetFloat(keys::sensitivity, 2.6f);
    PlayerPrefs::SetFloat(keys::ControllerSensitivity, 2.6f);
    PlayerPrefs::SetInt(keys::isAutoFire, 1);
    PlayerPrefs::SetInt(keys::MMT, 0);
    PlayerPrefs::SetInt(keys::isSound, 1);
    PlayerPrefs::SetInt(keys::isMusic, 1);
    // A phone or desktop with a graphics chip starts at the look it can afford; without a renderer
    // (or on a software one) at LOW.
    const engine::Renderer* renderer = engine::Renderer::Find();
    PlayerPrefs::SetInt(keys::GameQuality, renderer ? renderer->suggestedQualityLevel() : 0);
    PlayerPrefs::SetInt(keys::Difficulty, 1);
    PlayerPrefs::SetInt(keys::GrenadeCounter, 3);
    PlayerPrefs::SetInt(keys::EquipedWeaponID, 0);
    PlayerPrefs::SetString(keys::PlayerName, "Soldier" + std::to_string(engine::Random::Range(45454, 84646)));
}

void WriteProgressAndCompanions() {
    PlayerPrefs::SetInt(keys::PrimaryWeaponID, 0);
    // The weapon selector picks the start weapon from its category and gun; in category 0 the gun
    // number is the weapon ID, so the first mission starts with weapon 0, the one the player owns.
    PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, 0);
    PlayerPrefs::SetInt(keys::Key(playerprefz::STR_CurrentGun, 0), 0);
    PlayerPrefs::SetInt(keys::haveCoins, 0);
    for (int n = 0; n <= 4; ++n) PlayerPrefs::SetInt(keys::Key(keys::Episode_, n), 0);
    for (int n = 0; n <= 3; ++n) PlayerPrefs::SetInt(keys::Key(keys::IsEpisode_, n), 1);
    PlayerPrefs::SetInt(keys::isSelectedFemaleCompanion, 4);
    for (int n = 0; n <= 3; ++n) PlayerPrefs::SetInt(keys::Key(keys::isFemaleCompanion_, n), 0);
    PlayerPrefs::SetInt(keys::Key(keys::isFemaleCompanion_, 4), 4);
    PlayerPrefs::SetInt(keys::Key(keys::isFemaleCompanion_, 5), 0);
    for (std::string_view flag : keys::lowerCaseWeaponFlags)
        PlayerPrefs::SetInt(flag, flag == "tommyrifle" ? 1 : 0);
}

void WriteProfileAndStatistics() {
    PlayerPrefs::SetFloat(keys::music, 0.6f);
    PlayerPrefs::SetFloat(keys::sound, 0.5f);
    PlayerPrefs::SetInt(keys::playerIconID, 3);
    PlayerPrefs::SetInt(keys::SelectedFlagID, 0);
    PlayerPrefs::SetInt(keys::PlayerKills, 0);
    PlayerPrefs::SetInt(keys::PlayerHeadshots, 0);
    PlayerPrefs::SetInt(keys::haveGrenades, 0);
    PlayerPrefs::SetInt(keys::haveHealthKit, 0);
    PlayerPrefs::SetInt(keys::isTDMT, 0);
    PlayerPrefs::SetInt(keys::PlayerKillRank, 100);
    PlayerPrefs::SetInt(keys::PlayerHeadshotRank, 100);
    PlayerPrefs::SetInt(keys::isTDMPlayed, 0);
    PlayerPrefs::SetInt(keys::isChecked, 1);
}

}  // namespace

void PlayerPrefsManager::WriteFirstRunValues() {
    // One transaction, marker last: a first run cut short leaves nothing half-written and is
    // repeated in full on the next start.
    PlayerPrefs::Transaction([] {
        WriteSettingsAndName();
        WriteProgressAndCompanions();
        WriteProfileAndStatistics();
        PlayerPrefs::SetInt(keys::v1_0, 1);
    });
}
