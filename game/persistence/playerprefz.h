#pragma once
// Static accessors of the persistent store: one key each, with the key-building rules of the
// weapon, level and mode progress. Stateless; callers may also read and write the keys directly.
#include <string_view>

class playerprefz {
public:
    static constexpr std::string_view STR_Grenade = "STR_Grenade";
    static constexpr std::string_view STR_TotalKill = "STR_TotalKill";
    static constexpr std::string_view STR_Healthkit = "STR_Healthkit";
    static constexpr std::string_view STR_CurrentGun = "STR_CRNTGUN";
    static constexpr std::string_view STR_GUN = "STR_GUN";
    static constexpr std::string_view STR_CurrentWeaponType = "STR_CurrentWeaponType";
    static constexpr std::string_view STR_GunUpdateNo = "STR_GunUpdateNo";
    static constexpr std::string_view STR_Sensitivity = "STR_Sensitivity";
    static constexpr std::string_view STR_AutoSHoot = "STR_AutoSHoot";
    static constexpr std::string_view STR_WatchUnlockMode = "STR_WatchUnlockMode";
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view SCN_MainMenu = "MainMenu";
    static constexpr std::string_view LVL_Current = "LVL_Current";
    static constexpr std::string_view LVL_Unlocked = "LVL_Unlocked";
    static constexpr std::string_view MODE_Current = "MODE_Current";
    static constexpr std::string_view MODE_Unlocked = "MODE_Unlocked";
    static constexpr std::string_view CASH_TOTAL = "haveCoins";
    static constexpr std::string_view COIN_TOTAL = "haveCoins";
    static constexpr std::string_view CASH_LEVELREWARD = "haveCoins";

    /// a + b held at the limits of int: a balance or a counter never wraps round.
    static int SaturatingAdd(int a, int b);
    /// The stored int under `key` (absent: `absent`) plus `delta`, saturating.
    static void AddToInt(std::string_view key, int delta, int absent = 0);

    // Weapon category and guns of the weapon selection controller
    static void SetCurrentWeaponCategory(int weapontype);
    static int getCurrentWeaponCategory();                 ///< default 1
    static void setGunPurchased(int GunNo);                ///< marks it bought and selects it
    static int getGunPurchased(int GunNo);                 ///< gun 0 of a category is always bought
    static void setCurrentGun(int GunNo);
    static int getCurrentGun();

    // Level and mode progress of the level/mode selection
    static void setCurrentLevel(int i);
    static int getCurrentLevel();
    static void setCurrentMode(int i);
    static int getCurrentMode();
    static int getUnlockedLevel(int _CurrentMode);
    static void setUnlockNextLevel();                      ///< unlock the level after the current one
    static int getTotalUnlockedLevel(int _CurrentMode, int totalLevels);
    static int getUnlockedMode(int _CurrentMode);          ///< mode 0 is always unlocked
    static void setUnlockNextMode(int selectedmode);
    static void SetWatchUnlockMode(int no);
    static int GetWatchUnlockMode(int no);
    static void setGunUpdate(int CurrentUpdate, int guntype, int part);
    static int getGunUpdate(int guntype, int part);

    // The one currency balance, under three names
    static int getTotalCash();
    static void AddinTotalCash(int Cash);
    static void RemoveinTotalCash(int Cash);               ///< no floor: callers check first
    static int getTotalCoin();
    static void AddinTotalCoin(int Coin);
    static void RemoveinTotalCoin(int Coin);
    static int CurrentLevelReward();                       ///< default 100
    static void SetCurrentLevelReward(int value);          ///< writes the whole balance

    static int GetHealthkit();                             ///< default 2
    static void AddinHealthkit(int value);
    static void RemovedinHealthkit();
    static int GetGrenade();                               ///< default 5
    static void AddinGrenade(int value);
    static void setRemovedinGrenade();
    static int GetTotalKill();
    static void AddInTotalKill(int value);

    static void SetSensitivty(float sensitivity);          ///< stored × 3
    static float GetSensitivity();                         ///< default 1.5
    static void SetAutoShoot(int autoshot);
    static bool GetGetAutoShoot();                         ///< default 1; true when 1
};
