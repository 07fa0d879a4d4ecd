// The store in and around a mission: the shop opened from the pause panel (the game stands still;
// exactly the price buys and equips at once; an owned weapon equips free), the trial offer of a won
// mission (the slot draw, the "_trial" key, the header, the lend for the next mission only) and the
// two gifts, given once each.
#include <gtest/gtest.h>

#include "StoryMissionRun.h"
#include "content/scenes/MenuScenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/ForceFullyBuyNewWeaponHandler.h"
#include "game/store/WeaponTrailHandlerScript.h"
#include "game/weapons/weaponselector.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::HeadlessGame;
using vask::test::StoryMissionRun;
using vask::test::TestDataDir;

// The id 7 serves as the index into Weapons, as the number in the shop button's name and as the
// stored PrimaryWeaponID.
constexpr int kPdr = 7, kPdrPrice = 13500;

// Returns the first object of that name that is visible through all its parents, or null. Hidden
// objects of the same name are passed over, so null is the way to check that a panel is closed.
GameObject* Showing(std::string_view name) {
    for (const auto& object : engine::World::Current().objects())
        if (object->name == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

/// A touch on the showing button named `name` (under the showing object `under`).
void Tap(HeadlessGame& game, std::string_view under, std::string_view name) {
    // The named object may itself be the button, as with Pause, which is passed for both names.
    // Otherwise the buttons below it are searched, and the last one with the name is taken.
    GameObject* root = Showing(under);
    ASSERT_NE(root, nullptr) << under;
    engine::Button* button = root->name == name ? root->GetComponent<engine::Button>() : nullptr;
    for (engine::Button* each : root->GetComponentsInChildren<engine::Button>())
        if (each->gameObject().name == name) button = each;
    ASSERT_NE(button, nullptr) << name;
    game.Tap(*button);
}

/// Pausing may bring up an advertisement: wait it out and close it, as a player does.
void CloseAnyAdvertisement(HeadlessGame& game) {
    // Bounded to 1800 frames, so an advertisement that does not close cannot hang the test. Both
    // the waiting panel and the advertisement itself keep the loop going.
    for (int frame = 0; frame < 60 * 30 && (Showing("AdLoading") || Showing("HouseAdScreen")); ++frame) {
        // CLOSE may be visible before it can be used, so it is invoked only once it is
        // interactable; until then the loop just steps on.
        if (GameObject* ad = Showing("HouseAdScreen"))
            for (engine::Button* each : ad->GetComponentsInChildren<engine::Button>())
                if (each->gameObject().name == "CLOSE" && each->interactable()) each->onClick.Invoke();
        game.Step();
    }
}

// Searched anew on each call, because every mission scene brings its own selector and one found
// earlier would belong to the scene before.
weaponselector& Selector() {
    for (const auto& object : engine::World::Current().objects())
        if (auto* selector = object->GetComponent<weaponselector>()) return *selector;
    throw std::logic_error("no weapon selector");
}

TEST(MissionShop, ThePausedGameStandsStillWhileExactlyThePriceBuysAndAnOwnedWeaponEquipsFree) {
    const TestDataDir dir;
    {
        // A short-lived game whose only job is to fill the store. The coins are written after the
        // first-run values so that those cannot replace them, and the block ends before the
        // mission opens the same directory.
        HeadlessGame store(dir, 1);
        PlayerPrefsManager::WriteFirstRunValues();
        PlayerPrefs::SetInt(keys::haveCoins, kPdrPrice);
    }
    StoryMissionRun run(dir, 3, 0, false);
    run.StepSeconds(4);
    Tap(run, "Pause", "Pause");
    run.StepSeconds(0.2);
    CloseAnyAdvertisement(run);
    Tap(run, "PausePanel", "SHOP");
    ASSERT_NE(Showing("ShopPanel"), nullptr);
    // The shop takes the place of the pause panel, but time stays stopped underneath.
    EXPECT_EQ(Showing("PausePanel"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Exact comparison of floats works here: at a time scale of 0 nothing is added, so the very
    // same value must come back.
    const float before = engine::Time::time();
    run.StepSeconds(1);
    EXPECT_EQ(engine::Time::time(), before) << "nothing moves while the shop is open";

    Tap(run, "ShopPanel", "Weapon_" + std::to_string(kPdr));
    // 13500 coins minus the price of 13500 leaves 0, so having exactly the price is enough. The
    // default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PDR"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), kPdr);
    EXPECT_EQ(Showing("ShopPanel"), nullptr) << "the shop closes on the choice";
    // Choosing a weapon returns straight to the running game, without going back through the pause
    // panel.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The weapon in hand changes only after a short moment of game time, so the selector is asked
    // after it.
    run.StepSeconds(0.7);
    EXPECT_TRUE(Selector().Weapons[kPdr]->activeSelf()) << "equipped at once";

    Tap(run, "Pause", "Pause");
    run.StepSeconds(0.2);
    CloseAnyAdvertisement(run);
    Tap(run, "PausePanel", "SHOP");
    // The purse is empty by now, so this choice can only succeed if the first weapon costs
    // nothing.
    Tap(run, "ShopPanel", "Weapon_0");
    run.StepSeconds(0.7);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins, -1), 0) << "an owned weapon is free";
    EXPECT_TRUE(Selector().Weapons[0]->activeSelf());
}

/// A trial offer of three slots on a bare object, as the result screen holds it.
WeaponTrailHandlerScript& Offer() {
    GameObject& object = GameObject::Create("TrialOffer");
    // Hidden before the component is added, so that the draw, which runs when the object is
    // switched on, finds the slots, ids and tags filled in. The tests start it with
    // SetActive(true).
    object.SetActive(false);
    auto& offer = object.AddComponent<WeaponTrailHandlerScript>();
    // Slots, ids and tags belong together by position: slot 0 is weapon 7 with the tag PDR, slot 1
    // is 9 with CARBINO, slot 2 is 11 with SCAR-RIFLE.
    for (int id : {7, 9, 11}) {
        offer.trailWeapons.emplace_back(&GameObject::Create("Slot", &object.transform()));
        offer.trailWeaponIDs.push_back(id);
    }
    offer.weaponTags = {"PDR", "CARBINO", "SCAR-RIFLE"};
    offer.headerTag_1 = &GameObject::Create("Header", &object.transform()).AddComponent<engine::Text>();
    offer.headerTag_1->text = "Try It";
    return offer;
}

int ShownSlots(const WeaponTrailHandlerScript& offer) {
    int shown = 0;
    for (const auto& slot : offer.trailWeapons) shown += slot->activeSelf() ? 1 : 0;
    return shown;
}

TEST(TrialOffer, TheDrawTheTrialKeyTheHeaderAndALendForTheNextMissionOnly) {
    const TestDataDir dir;
    HeadlessGame game(dir, 4);
    PlayerPrefsManager::WriteFirstRunValues();
    // Creates the holder that carries the lend from one scene to the next. The reference taken
    // here is used throughout the test, across the scene loads.
    content::AddPersistence();
    MMDataPersistenceHolderScript& holder = *MMDataPersistenceHolderScript::Instance;

    WeaponTrailHandlerScript& fresh = Offer();
    fresh.gameObject().SetActive(true);
    EXPECT_TRUE(fresh.isTrail) << "a weapon never tried";
    EXPECT_EQ(fresh.headerTag_1->text, "Try It") << "the header stays as the scene has it";
    EXPECT_EQ(ShownSlots(fresh), 1);
    // Copied now, because they are still needed after the next scene load, when this offer is no
    // longer used.
    const std::vector<std::string> tags = fresh.weaponTags;
    const int slot = fresh.r, lent = fresh.trailWeaponID;
    fresh.EnableLetsTryButton();
    // The key is the tag of the drawn slot with a suffix: slot 0 gives PDR_trial. It records that
    // the weapon was tried, while the bare tag records that it is owned.
    EXPECT_EQ(PlayerPrefs::GetInt(tags[static_cast<std::size_t>(slot)] + "_trial"), 1);
    // Hands the weapon's id to the holder, which is where the next mission finds it.
    fresh.LetsTry();
    EXPECT_TRUE(holder.isTrailWeapon);
    EXPECT_EQ(holder.trailWeaponID, lent);

    // The next mission starts with the lent weapon; its result screen ends the lend.
    content::PrepareMission(0, 0, 0);
    engine::SceneManager::LoadScene("Episode1Yard");
    game.StepSeconds(1.5);
    // The selector reports the weapon id, 7, 9 or 11, and not the slot number.
    EXPECT_EQ(Selector().currentweapon, lent);
    WeaponTrailHandlerScript& after = Offer();
    // Opening the next offer is what ends the lend. It returns to the same slot, which now has its
    // trial key set, so the header changes from trying to unlocking.
    after.gameObject().SetActive(true);
    EXPECT_FALSE(holder.isTrailWeapon);
    EXPECT_EQ(after.r, slot) << "the same weapon, now to unlock";
    EXPECT_EQ(after.headerTag_1->text, WeaponTrailHandlerScript::kUnlockHeader);
    engine::SceneManager::LoadScene("Episode1Yard");
    game.StepSeconds(1.5);
    EXPECT_EQ(Selector().currentweapon, 0) << "the mission after starts with the player's own";

    // All three tried but none owned: there is nothing left to lend, so the offer is to unlock.
    for (const std::string& tag : tags) PlayerPrefs::SetInt(tag + "_trial", 1);
    WeaponTrailHandlerScript& triedBefore = Offer();
    triedBefore.gameObject().SetActive(true);
    EXPECT_FALSE(triedBefore.isTrail);
    EXPECT_EQ(triedBefore.headerTag_1->text, WeaponTrailHandlerScript::kUnlockHeader);

    // Setting the bare tags makes all three weapons owned, so no slot is left that could be
    // offered as new.
    for (const std::string& tag : tags) PlayerPrefs::SetInt(tag, 1);
    WeaponTrailHandlerScript& allOwned = Offer();
    allOwned.gameObject().SetActive(true);
    EXPECT_EQ(ShownSlots(allOwned), 1) << "the last slot drawn still shows";
    // The holder is given the slot number here, 0 to 2, not a weapon id.
    EXPECT_EQ(holder.trailWeaponOrgID, allOwned.r);
}

TEST(WeaponGifts, EachGiftIsGivenOnceAtItsLevelCount) {
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    GameObject& panel = GameObject::Create("GiftPanel");
    // Switched off before the component is added, so the gift is decided in `open`, after both
    // gift objects have been assigned.
    panel.SetActive(false);
    auto& gift = panel.AddComponent<ForceFullyBuyNewWeaponHandler>();
    gift.CQ16 = &GameObject::Create("CQ16", &panel.transform());
    gift.Spectre = &GameObject::Create("Spectre", &panel.transform());
    // Stands for one visit to the panel. Both gift objects are hidden and the equipped weapon is
    // set to 0 first, so whatever is found afterwards was done by this opening. The gift objects
    // keep their own flags when the panel closes, so they can still be checked.
    const auto open = [&] {
        gift.CQ16->SetActive(false);
        gift.Spectre->SetActive(false);
        PlayerPrefs::SetInt(keys::EquipedWeaponID, 0);
        panel.SetActive(true);
        panel.SetActive(false);
    };

    PlayerPrefs::SetInt(keys::LevelCount, 1);
    open();
    EXPECT_FALSE(gift.CQ16->activeSelf() || gift.Spectre->activeSelf());
    // At a level count of 1 nothing is given; counting one more won mission makes the first gift
    // due.
    ForceFullyBuyNewWeaponHandler::CountWonMission();
    EXPECT_TRUE(ForceFullyBuyNewWeaponHandler::GiftDue());
    open();
    EXPECT_TRUE(gift.CQ16->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("CQ-16"), 1) << "the weapon itself is given";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::EquipedWeaponID), 24);
    // Giving the weapon settles the gift, so it is no longer due even though the level count has
    // not changed.
    EXPECT_FALSE(ForceFullyBuyNewWeaponHandler::GiftDue());
    open();
    EXPECT_FALSE(gift.CQ16->activeSelf()) << "given once, even though the spectre gift waits";
    EXPECT_FALSE(gift.Spectre->activeSelf());

    // The count is set directly, standing in for the missions between the two gifts.
    PlayerPrefs::SetInt(keys::LevelCount, 5);
    open();
    EXPECT_TRUE(gift.Spectre->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("SPECTRE-M4"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::EquipedWeaponID), 13);
    open();
    EXPECT_FALSE(gift.Spectre->activeSelf());
    // `open` put the equipped weapon back to 0, and a repeated gift would have made it 13 again.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::EquipedWeaponID), 0) << "the second opening gives nothing";
}

}  // namespace
