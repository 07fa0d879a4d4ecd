// A story mission played by the autoplay pilot with grenades and kits in the store: it heals when
// badly hurt with nobody in view, and after the mission the store holds what it held before, less
// what was used (the summary's grenades= and kits=), plus what pickups gave.
#include <gtest/gtest.h>

#include "StoryMissionRun.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/InGameWeaponPickupScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"
#include "game/weapons/weaponselector.h"

namespace {

using engine::PlayerPrefs;
using vask::test::HeadlessGame;
using vask::test::StoryMissionRun;
using vask::test::TestDataDir;

constexpr int kGrenadesBefore = 2, kKitsBefore = 3;

/// A played store with consumables in it.
void Stock(const TestDataDir& dir) {
    HeadlessGame game(dir, 1);
    PlayerPrefsManager::WriteFirstRunValues();
    PlayerPrefs::SetInt(keys::haveGrenades, kGrenadesBefore);
    PlayerPrefs::SetInt(keys::haveHealthKit, kKitsBefore);
}

/// What the pickups of the mission have given, seen as each one is taken.
struct PickupTally {
    int grenades = 0, kits = 0;
    bool wasShown = false;

    void Watch() {
        const GameManagerScript* mission = GameManagerScript::Instance;
        const engine::GameObject* pickup = mission ? mission->weaponPickUp.get() : nullptr;
        if (!pickup) return;
        const bool shown = pickup->activeSelf();
        // The controller puts a pickup down again at once when another enemy has fallen.
        if (wasShown && !shown) Taken(*pickup->GetComponent<InGameWeaponPickupScript>());
        wasShown = shown;
    }
    void Taken(const InGameWeaponPickupScript& pickup) {
        if (pickup.weaponID == InGameWeaponPickupScript::kGrenadesItem) grenades += 2;
        if (pickup.weaponID == InGameWeaponPickupScript::kHealthKitItem) kits += 1;
    }
};

TEST(ConsumablesRun, TheStoreAccountsForEveryKitAndGrenadeOfTheMission) {
    for (std::uint64_t seed : {2u, 9u}) {
        SCOPED_TRACE(seed);
        const TestDataDir dir;
        Stock(dir);
        StoryMissionRun run(dir, seed, 0, true);
        PickupTally pickups;
        int frame = 0;
        bool healed = false;
        const auto result = run.PlayOut(240, [&] {
            pickups.Watch();
            // Badly hurt before the first wave comes in: a quiet moment to heal.
            if (++frame == 60)
                GameManagerScript::Instance->player->GetComponent<playercontroller>()->hitpoints = 250;
            if (HealthKitHandlerScript::Instance && HealthKitHandlerScript::Instance->healing())
                healed = true;
        });
        EXPECT_NE(result, MissionOutcome::Result::Running);
        EXPECT_TRUE(healed) << "it used a kit while nobody was in view";
        const int grenades = GrenadeThrowHandlerScript::Instance->grenadesUsed();
        const int kits = HealthKitHandlerScript::Instance->kitsUsed();
        EXPECT_GE(kits, 1);
        const std::string summary = content::OutcomeSummary();
        EXPECT_NE(summary.find(" grenades=" + std::to_string(grenades) + " kits=" + std::to_string(kits)),
                  std::string::npos)
            << summary;
        EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), kGrenadesBefore - grenades + pickups.grenades);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), kKitsBefore - kits + pickups.kits);
    }
}

// A fresh save holds no grenades and no kits: the HUD says so (the selector's own stock of 10 is
// not shown) and both controls are blocked. Stocked, the HUD buttons work the gun as the keys do.
TEST(ConsumablesRun, TheHudShowsTheStoredStockAndItsButtonsWorkTheGun) {
    const TestDataDir dir;
    {
        StoryMissionRun fresh(dir, 1, 0, false);
        fresh.StepSeconds(1);
        const GrenadeThrowHandlerScript& grenades = *GrenadeThrowHandlerScript::Instance;
        EXPECT_EQ(grenades.grenadeCounterTM->text, "0");
        EXPECT_FALSE(grenades.btnGrenade->interactable());
        EXPECT_EQ(HealthKitHandlerScript::Instance->healthKitCounterTM->text, "0");
        EXPECT_FALSE(HealthKitHandlerScript::Instance->btnHealthKit->interactable());
        EXPECT_EQ(GameManagerScript::Instance->player->GetComponent<weaponselector>()->grenadetext.get(),
                  nullptr);
    }
    Stock(dir);
    StoryMissionRun run(dir, 1, 0, false);
    run.StepSeconds(2);  // the gun is in the hands
    GrenadeThrowHandlerScript& grenades = *GrenadeThrowHandlerScript::Instance;
    HealthKitHandlerScript& kits = *HealthKitHandlerScript::Instance;
    EXPECT_EQ(grenades.grenadeCounterTM->text, std::to_string(kGrenadesBefore));
    grenades.btnGrenade->onClick.Invoke();
    run.StepSeconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), kGrenadesBefore - 1);
    kits.btnHealthKit->onClick.Invoke();
    run.StepSeconds(0.1);
    EXPECT_TRUE(kits.healthFullMessage->activeSelf()) << "full health: refused with the message";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), kKitsBefore);
    kits.playerHandler->hitpoints = 500;
    kits.btnHealthKit->onClick.Invoke();
    run.StepSeconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), kKitsBefore - 1);
    EXPECT_TRUE(kits.healing());
}

}  // namespace
