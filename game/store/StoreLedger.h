#pragma once
// Where every shop takes its coins and writes what the player equips. A purchase takes the price
// from "haveCoins" and stores the weapon's tag as owned in one store transaction, so a purchase is
// either whole on disk or not there at all, whenever the game is stopped. The run's spending (on
// weapons, companions and arena entry fees) is tallied for the headless summary.
#include <functional>
#include <string_view>

class StoreLedger {
public:
    /// Take `price` coins and store `tag` as owned; false, and nothing written, when coins are short.
    static bool Buy(std::string_view tag, int price);
    /// The same, with `alsoStore`'s writes in the same transaction (the shop's own keys).
    static bool Buy(std::string_view tag, int price, const std::function<void()>& alsoStore);
    /// Take `price` coins for what is not a weapon (an arena's entry fee); false, and nothing taken,
    /// when coins are short.
    static bool Pay(int price);
    /// Coins spent since the run began.
    static int SpentThisRun() { return spent_; }
    static void BeginRun() { spent_ = 0; }

    /// The primary the next mission starts with: "PrimaryWeaponID", and the weapon selector's stored
    /// category and gun, which pick the start weapon, set to the same weapon.
    static void EquipPrimary(int weaponID);
    static void EquipSecondary(int weaponID);

private:
    static int spent_;
};
