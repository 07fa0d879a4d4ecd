/*
 * Reads and writes the player's saved progress, weapons, balance, supplies and settings through
 * PlayerPrefs, holding no state of its own. Some keys are fixed; others are built from a base name
 * plus numbers such as category, gun, mode or part. The gun accessors take their category from the
 * store, so the category has to be set before they are called. The level unlock likewise works on
 * the stored current mode and level. Counters and balances change through one saturating
 * read-add-write helper.
 */
#include "game/persistence/playerprefz.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

using engine::PlayerPrefs;

// The builtin returns true on overflow, which needs both operands to have the same sign, so the
// sign of b alone tells which limit was passed. For example, max + 1 gives max, and min + (-1)
// gives min.
int playerprefz::SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// The value of absent should match the default of the key's getter, or the first change would
// start from a different number than the one shown.
void playerprefz::AddToInt(std::string_view key, int delta, int absent) {
    PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key, absent), delta));
}

void playerprefz::SetCurrentWeaponCategory(int weapontype) { PlayerPrefs::SetInt(STR_CurrentWeaponType, weapontype); }
int playerprefz::getCurrentWeaponCategory() { return PlayerPrefs::GetInt(STR_CurrentWeaponType, 1); }

// Both writes use the stored category, so the gun is bought and selected within the same one.
void playerprefz::setGunPurchased(int GunNo) {
    PlayerPrefs::SetInt(keys::Key(STR_GUN, getCurrentWeaponCategory(), GunNo), 1);
    setCurrentGun(GunNo);
}

int playerprefz::getGunPurchased(int GunNo) {
    // Answered without the store, so a fresh profile owns a gun in whichever category is current.
    // This agrees with getCurrentGun, which falls back to 0.
    if (GunNo == 0) return 1;
    return PlayerPrefs::GetInt(keys::Key(STR_GUN, getCurrentWeaponCategory(), GunNo), 0);
}

void playerprefz::setCurrentGun(int GunNo) {
    PlayerPrefs::SetInt(keys::Key(STR_CurrentGun, getCurrentWeaponCategory()), GunNo);
}
int playerprefz::getCurrentGun() { return PlayerPrefs::GetInt(keys::Key(STR_CurrentGun, getCurrentWeaponCategory()), 0); }

void playerprefz::setCurrentLevel(int i) { PlayerPrefs::SetInt(LVL_Current, i); }
int playerprefz::getCurrentLevel() { return PlayerPrefs::GetInt(LVL_Current, 0); }
void playerprefz::setCurrentMode(int i) { PlayerPrefs::SetInt(MODE_Current, i); }
int playerprefz::getCurrentMode() { return PlayerPrefs::GetInt(MODE_Current, 0); }

int playerprefz::getUnlockedLevel(int _CurrentMode) {
    return PlayerPrefs::GetInt(keys::Key(LVL_Unlocked, _CurrentMode), 0);
}

// Progress only moves up: with 3 unlocked, finishing level 3 stores 4, while replaying level 1
// leaves 3. The current level advances in both cases, here to 4 or 2. No upper bound is applied,
// so the number can pass the last level.
void playerprefz::setUnlockNextLevel() {
    const int mode = getCurrentMode();
    const int unlocked = getUnlockedLevel(mode);
    const int current = getCurrentLevel();
    if (current < unlocked) {
        engine::Log::InfoF("Already Unlocked:", unlocked, " Current LVL:", current);
    } else {
        PlayerPrefs::SetInt(keys::Key(LVL_Unlocked, mode), current + 1);
        engine::Log::InfoF("Unlocked Levels :", getUnlockedLevel(mode));
    }
    setCurrentLevel(current + 1);
}

// Levels count from 0 and the stored number is itself playable, hence the >=. With 2 stored and 5
// levels, 0, 1 and 2 count, giving 3; with 9 stored the result stays at 5.
int playerprefz::getTotalUnlockedLevel(int _CurrentMode, int totalLevels) {
    int count = 0;
    for (int i = 0; i < totalLevels; ++i)
        if (getUnlockedLevel(_CurrentMode) >= i) ++count;
    return count;
}

int playerprefz::getUnlockedMode(int _CurrentMode) {
    if (_CurrentMode == 0) return 1;
    return PlayerPrefs::GetInt(keys::Key(MODE_Unlocked, _CurrentMode), 0);
}

void playerprefz::setUnlockNextMode(int selectedmode) {
    if (getUnlockedMode(selectedmode) == 1) {
        engine::Log::InfoF("Already Unlocked Mode :", getUnlockedMode(selectedmode));
        return;
    }
    PlayerPrefs::SetInt(keys::Key(MODE_Unlocked, getCurrentMode()), 1);
    engine::Log::InfoF("Unlocked Mode :", getUnlockedMode(selectedmode));
}

void playerprefz::SetWatchUnlockMode(int no) { PlayerPrefs::SetInt(keys::Key(STR_WatchUnlockMode, no), 1); }
int playerprefz::GetWatchUnlockMode(int no) { return PlayerPrefs::GetInt(keys::Key(STR_WatchUnlockMode, no), 0); }

// Keyed by the gun type passed in, not by the current weapon category, so upgrades can be read or
// written without switching category.
void playerprefz::setGunUpdate(int CurrentUpdate, int guntype, int part) {
    const std::string key = keys::Key(STR_GunUpdateNo, guntype, part);
    PlayerPrefs::SetInt(key, CurrentUpdate);
    engine::Log::InfoF(key, ":NO:", CurrentUpdate);
}
int playerprefz::getGunUpdate(int guntype, int part) {
    return PlayerPrefs::GetInt(keys::Key(STR_GunUpdateNo, guntype, part), 0);
}

int playerprefz::getTotalCash() { return PlayerPrefs::GetInt(CASH_TOTAL, 0); }
void playerprefz::AddinTotalCash(int Cash) { AddToInt(CASH_TOTAL, Cash); }
void playerprefz::RemoveinTotalCash(int Cash) { AddToInt(CASH_TOTAL, -Cash); }
int playerprefz::getTotalCoin() { return PlayerPrefs::GetInt(COIN_TOTAL, 0); }
void playerprefz::AddinTotalCoin(int Coin) { AddToInt(COIN_TOTAL, Coin); }
void playerprefz::RemoveinTotalCoin(int Coin) { AddToInt(COIN_TOTAL, -Coin); }
int playerprefz::CurrentLevelReward() { return PlayerPrefs::GetInt(CASH_LEVELREWARD, 100); }
void playerprefz::SetCurrentLevelReward(int value) { PlayerPrefs::SetInt(CASH_LEVELREWARD, value); }

int playerprefz::GetHealthkit() { return PlayerPrefs::GetInt(STR_Healthkit, 2); }
void playerprefz::AddinHealthkit(int value) { AddToInt(STR_Healthkit, value, 2); }
// The 2 repeats GetHealthkit's default: the first kit used with nothing stored leaves 1.
void playerprefz::RemovedinHealthkit() { AddToInt(STR_Healthkit, -1, 2); }
int playerprefz::GetGrenade() { return PlayerPrefs::GetInt(STR_Grenade, 5); }
void playerprefz::AddinGrenade(int value) { AddToInt(STR_Grenade, value, 5); }
void playerprefz::setRemovedinGrenade() { AddToInt(STR_Grenade, -1, 5); }
int playerprefz::GetTotalKill() { return PlayerPrefs::GetInt(STR_TotalKill, 0); }
void playerprefz::AddInTotalKill(int value) { AddToInt(STR_TotalKill, value); }

// A setting of 0.5 is stored as 1.5, the same as the getter's default. The getter returns the
// scaled number.
void playerprefz::SetSensitivty(float sensitivity) { PlayerPrefs::SetFloat(STR_Sensitivity, sensitivity * 3); }
float playerprefz::GetSensitivity() { return PlayerPrefs::GetFloat(STR_Sensitivity, 1.5f); }
void playerprefz::SetAutoShoot(int autoshot) { PlayerPrefs::SetInt(STR_AutoSHoot, autoshot); }
bool playerprefz::GetGetAutoShoot() { return PlayerPrefs::GetInt(STR_AutoSHoot, 1) == 1; }
