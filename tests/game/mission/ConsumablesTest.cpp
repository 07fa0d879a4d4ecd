// The grenade and health-kit controls of the mission HUD: counts from the store and back to it per
// use, the 10 s cooldown in 200 real-time steps, the last one blocking the control for good, a kit
// refused at full health, healing by mode under invulnerability; and the health-kit arm.
#include <gtest/gtest.h>

#include "Staged.h"
#include "StoreEngine.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/InsulinHandlerScript.h"
#include "game/mission/InsulinTHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::Staged;

namespace {

/// One HUD control: button, fill, counter and blocker.
struct ControlParts {
    // The parts belong to the engine's objects; this struct only points at them, and the pointers
    // are of no use once the control is destroyed.
    engine::Button* button = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* counter = nullptr;
    GameObject* blocker = nullptr;

    static ControlParts Make(const char* name) {
        ControlParts parts;
        GameObject& root = GameObject::Create(name);
        parts.button = &root.AddComponent<engine::Button>();
        parts.fill = &GameObject::Create("Fill", &root.transform()).AddComponent<engine::Image>();
        parts.counter = &GameObject::Create("Counter", &root.transform()).AddComponent<engine::Text>();
        parts.blocker = &GameObject::Create("Blocker", &root.transform());
        // Starts hidden with the button usable, so a blocked control is always the handler's
        // doing.
        parts.blocker->SetActive(false);
        return parts;
    }
    // True only if the button is off and the blocker is shown. A false answer therefore says that
    // at least one of them is open, not that both are.
    bool blocked() const { return !button->interactable() && blocker->activeSelf(); }
};

/// Frames of 0.05 s: one frame is one step of a cooldown or a heal. A mission controller, the data
/// holder and a player whose health the kits restore.
class Consumables : public ::testing::Test {
protected:
    // The engine is set up in the initializer because the body already creates objects in it. At
    // 0.05 s a frame, 200 frames make the 10 s cooldown.
    Consumables() : test(0.05) {
        test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());
        // The holder carries the selected mode, which decides how fast a kit heals.
        holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
        // Owns the isInvincible flag that the kits and the arm switch.
        mission = &GameObject::Create("GameManager").AddComponent<GameManagerScript>();
        player = &GameObject::Create("Player").AddComponent<playercontroller>();
    }

    GrenadeThrowHandlerScript& Grenades(int stored) {
        // The count goes into the store before the handler exists, because the handler starts from
        // the stored number.
        PlayerPrefs::SetInt(keys::haveGrenades, stored);
        grenadeParts = ControlParts::Make("BtnGrenade");
        GrenadeThrowHandlerScript* handler = nullptr;
        // The fields are wired inside the callback that Staged runs on the new object, and the
        // handler is handed out through the captured pointer.
        Staged("Grenades", [&](GameObject& object) {
            handler = &object.AddComponent<GrenadeThrowHandlerScript>();
            handler->btnGrenade = grenadeParts.button;
            handler->filler = grenadeParts.fill;
            handler->grenadeCounterTM = grenadeParts.counter;
            handler->grenadeBlocker = grenadeParts.blocker;
        });
        return *handler;
    }

    // A second call replaces kitParts and fullMessage. Tests that build a handler per round
    // therefore destroy the old one before the next round.
    HealthKitHandlerScript& Kits(int stored) {
        PlayerPrefs::SetInt(keys::haveHealthKit, stored);
        kitParts = ControlParts::Make("BtnHealthKit");
        fullMessage = &GameObject::Create("HealthFull");
        // Hidden at first, so that seeing it later proves a refused kit.
        fullMessage->SetActive(false);
        HealthKitHandlerScript* handler = nullptr;
        Staged("Kits", [&](GameObject& object) {
            handler = &object.AddComponent<HealthKitHandlerScript>();
            handler->btnHealthKit = kitParts.button;
            handler->filler = kitParts.fill;
            handler->healthKitCounterTM = kitParts.counter;
            handler->insulinBlocker = kitParts.blocker;
            handler->healthFullMessage = fullMessage;
            handler->playerHandler = player;
            handler->statsHolder = holder;
        });
        return *handler;
    }

    vask::test::StoreEngine test;
    MMDataPersistenceHolderScript* holder = nullptr;
    GameManagerScript* mission = nullptr;
    playercontroller* player = nullptr;
    ControlParts grenadeParts, kitParts;
    GameObject* fullMessage = nullptr;
};

TEST_F(Consumables, TheControlsStartFromTheStoredCounts) {
    GrenadeThrowHandlerScript& grenades = Grenades(0);
    HealthKitHandlerScript& kits = Kits(3);
    EXPECT_EQ(grenades.grenadeCounter, 0);
    EXPECT_TRUE(grenadeParts.blocked());
    EXPECT_EQ(grenadeParts.fill->fillAmount, 0);
    EXPECT_EQ(grenadeParts.counter->text, "0");
    EXPECT_FALSE(grenades.CanThrow());
    // Static, so the gun can ask without holding the handler; it must give the same answer as the
    // control.
    EXPECT_FALSE(GrenadeThrowHandlerScript::AllowsThrow()) << "no grenade in store: the gun throws none";
    EXPECT_EQ(kits.healthKitCounter, 3);
    EXPECT_FALSE(kitParts.blocked());
    EXPECT_EQ(kitParts.counter->text, "3");
    EXPECT_TRUE(HealthKitHandlerScript::AllowsUse());
}

TEST_F(Consumables, AGrenadeCoolsDownIn200StepsOfRealTime) {
    GrenadeThrowHandlerScript& grenades = Grenades(3);
    grenades.OnGrenadeClick();
    // The store is charged on the click, not when the cooldown ends, so leaving early cannot give
    // the grenade back.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), 2);
    EXPECT_EQ(grenadeParts.counter->text, "2");
    EXPECT_TRUE(grenadeParts.blocked());
    EXPECT_EQ(grenadeParts.fill->fillAmount, 0);
    test.Step(100);
    // Each step adds 1/200: after 100 steps 0.5, after 199 steps 0.995 and still blocked.
    EXPECT_NEAR(grenadeParts.fill->fillAmount, 0.5f, 1e-3f);
    test.Step(99);
    EXPECT_TRUE(grenadeParts.blocked()) << "199 steps: still cooling";
    test.Step(1);
    EXPECT_FALSE(grenadeParts.blocked());
    // Compared without tolerance: a sum of 200 small additions that ended a hair below 1 would not
    // do.
    EXPECT_EQ(grenadeParts.fill->fillAmount, 1.0f) << "exactly full";
    EXPECT_TRUE(grenades.CanThrow());
}

TEST_F(Consumables, TheLastGrenadeBlocksTheControlForTheRestOfTheMission) {
    GrenadeThrowHandlerScript& grenades = Grenades(1);
    grenades.OnGrenadeClick();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), 0);
    // 400 steps are 20 s, twice the cooldown, so a control that merely took longer to open would
    // be noticed.
    test.Step(400);
    EXPECT_TRUE(grenadeParts.blocked());
    EXPECT_EQ(grenadeParts.fill->fillAmount, 0);
    EXPECT_EQ(grenades.grenadesUsed(), 1);
    // Grenades picked up open it again at once.
    PlayerPrefs::SetInt(keys::haveGrenades, 2);
    // Writing the preference alone does not reach the control; this call takes over the new count.
    grenades.RefreshGrenadeStatus();
    EXPECT_FALSE(grenadeParts.blocked());
    EXPECT_EQ(grenadeParts.counter->text, "2");
}

TEST_F(Consumables, AThrowDuringARefreshedCooldownRestartsIt) {
    GrenadeThrowHandlerScript& grenades = Grenades(3);
    grenades.OnGrenadeClick();
    // Counted from the first click, its cooldown would end at step 200. The second throw at step
    // 150 runs until step 350. The check comes at step 210, after the first end and well before
    // the second.
    test.Step(150);
    // Opens the control in the middle of the cooldown, so that the second click is accepted at
    // all.
    grenades.RefreshGrenadeStatus();
    grenades.OnGrenadeClick();
    test.Step(60);
    EXPECT_TRUE(grenadeParts.blocked()) << "the first cooldown must not open the second early";
}

// The player's health is left as created, which counts as full. The refusal has to come before
// anything is spent, so store, counter and use count stay as they were.
TEST_F(Consumables, AKitAtFullHealthShowsTheMessageAndSpendsNothing) {
    HealthKitHandlerScript& kits = Kits(2);
    kits.OnHealthKitClick();
    EXPECT_TRUE(fullMessage->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), 2);
    EXPECT_EQ(kits.healthKitCounter, 2);
    EXPECT_FALSE(kitParts.blocked());
    EXPECT_EQ(kits.kitsUsed(), 0);
}

TEST_F(Consumables, TheLastKitKeepsTheControlBlockedAfterItsCooldown) {
    // The same steps with one kit and with two: the last one leaves the control blocked and its
    // fill at 0, the other reopens it with a full one.
    for (const auto& [stored, blockedAfter] : {std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(stored);
        HealthKitHandlerScript& kits = Kits(stored);
        // The missing 100 points take about 20 steps at 5 each, so the heal is over long before
        // the cooldown is.
        player->hitpoints = 900;
        kits.OnHealthKitClick();
        EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), stored - 1);
        EXPECT_TRUE(kitParts.blocked());
        // One step more than the cooldown's 200.
        test.Step(201);
        EXPECT_EQ(kitParts.blocked(), blockedAfter);
        EXPECT_EQ(kitParts.fill->fillAmount, blockedAfter ? 0.0f : 1.0f);
        // The old handler has to be gone before the next round builds another one for the same
        // player and store.
        engine::Destroy(&kits.gameObject());
        test.Step();
    }
}

TEST_F(Consumables, AStoryHealAddsFiveAStepUnderInvulnerabilityAndSnapsToFull) {
    HealthKitHandlerScript& kits = Kits(1);
    player->hitpoints = 400;
    kits.OnHealthKitClick();
    EXPECT_TRUE(mission->isInvincible);
    // The first 5 points come with the click itself, before any frame has passed.
    EXPECT_FLOAT_EQ(player->hitpoints, 405);
    test.Step(10);
    // Ten steps at 5 points: 405 + 50.
    EXPECT_FLOAT_EQ(player->hitpoints, 455);
    // Without the protection this would leave 155.
    player->Damage(300);
    EXPECT_FLOAT_EQ(player->hitpoints, 455) << "no damage while healing";
    // 119 steps since the click: 405 + 119 × 5 = 1000. Reaching the limit does not yet end the
    // heal; the following step sets the maximum and lifts the invulnerability.
    test.Step(109);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000);
    EXPECT_TRUE(mission->isInvincible);
    test.Step(1);
    EXPECT_FLOAT_EQ(player->hitpoints, player->maxhitpoints);
    EXPECT_FALSE(mission->isInvincible);
    EXPECT_FALSE(kits.healing());
}

TEST_F(Consumables, HealingStepsByMode) {
    struct Case {
        int mode;
        float from, step, limit;
    };
    // Team deathmatch heals 50 a step up to 250; every other mode heals as a story mission does.
    for (const Case c : {Case{0, 0, 5, 1000}, Case{1, 100, 50, 250}, Case{2, 0, 5, 1000}}) {
        SCOPED_TRACE(c.mode);
        // Set before the handler is built and used, so that each round heals by its own mode.
        holder->selectedMode = c.mode;
        HealthKitHandlerScript& kits = Kits(1);
        player->hitpoints = c.from;
        kits.OnHealthKitClick();
        test.Step(1);
        // Two additions so far, one from the click and one from the step: 200 in team deathmatch,
        // 10 in the other modes.
        EXPECT_FLOAT_EQ(player->hitpoints, c.from + 2 * c.step);
        // Additions needed to reach the limit: 200 from 0 to 1000 by 5, and 3 from 100 to 250 by
        // 50. Two spare steps cover the closing one.
        const int steps = static_cast<int>((c.limit - c.from) / c.step);
        EXPECT_TRUE(test.StepUntil([&] { return !kits.healing(); }, steps + 2));
        // Holds for team deathmatch as well: counting stops at 250, but the last step still gives
        // the player the full maximum.
        EXPECT_FLOAT_EQ(player->hitpoints, player->maxhitpoints);
        EXPECT_FALSE(mission->isInvincible);
        engine::Destroy(&kits.gameObject());
        test.Step();
    }
}

TEST_F(Consumables, AHealFromNothingTakesTenSeconds) {
    HealthKitHandlerScript& kits = Kits(1);
    player->hitpoints = 0;
    kits.OnHealthKitClick();
    // With the addition on the click, 199 steps make 200 additions of 5. The 200th step closes the
    // heal, which is 200 × 0.05 = 10 s.
    test.Step(199);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000);
    EXPECT_TRUE(kits.healing());
    test.Step(1);
    EXPECT_FALSE(kits.healing());
}

TEST_F(Consumables, TheInvulnerabilityObjectGuardsThePlayerWhileShown) {
    GameObject& arm = GameObject::Create("Arm");
    // Hidden while the component is added, so that the protection begins with the SetActive below
    // and not earlier.
    arm.SetActive(false);
    arm.AddComponent<InsulinTHandlerScript>();
    arm.SetActive(true);
    EXPECT_TRUE(mission->isInvincible);
    arm.SetActive(false);
    EXPECT_FALSE(mission->isInvincible);
    // Put away while a kit still heals: the player stays out of harm until the heal ends.
    HealthKitHandlerScript& kits = Kits(1);
    player->hitpoints = 900;
    arm.SetActive(true);
    // The kit and the arm now both hold the one invincibility flag, so hiding the arm must not
    // clear it.
    kits.OnHealthKitClick();
    arm.SetActive(false);
    EXPECT_TRUE(mission->isInvincible);
    // From 900 the heal needs 20 steps: 905 on the click, 1000 after 19 more, then the closing
    // one. 30 leaves a margin.
    ASSERT_TRUE(test.StepUntil([&] { return !kits.healing(); }, 30));
    EXPECT_FALSE(mission->isInvincible);
    engine::Destroy(&mission->gameObject());
    test.Step();
    arm.SetActive(true);  // no controller: nothing to guard, nothing breaks
    // The static pointer must be cleared with its object, or the arm would reach for a destroyed
    // controller.
    EXPECT_EQ(GameManagerScript::Instance, nullptr);
}

TEST_F(Consumables, TheArmPlaysOneStrokeAtATime) {
    std::vector<std::shared_ptr<const engine::AnimationClip>> strokes;
    for (const char* name : {"StrokeA", "StrokeB", "StrokeC"}) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        // 0.6 s are 12 frames of 0.05 s.
        clip->SetLength(0.6f);
        strokes.push_back(clip);
    }
    InsulinHandlerScript* arm = nullptr;
    Staged("Arm", [&](GameObject& object) {
        arm = &object.AddComponent<InsulinHandlerScript>();
        arm->attackAnims = strokes;
    });
    auto* clips = arm->gameObject().GetComponent<engine::Animation>();
    // The test adds no Animation itself, so the component has to come with the arm's script, the
    // three strokes already in it.
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->GetClipCount(), 3);
    // Called by name, as a string: renaming the method would still compile, and only this check
    // would notice.
    arm->gameObject().SendMessage("melee");
    ASSERT_TRUE(clips->isPlaying());
    // Which of the three strokes is played is left open, so the test looks up the running one and
    // holds on to its name.
    std::string playing;
    for (const auto& clip : strokes)
        if (clips->IsPlaying(clip->name())) playing = clip->name();
    arm->melee();
    EXPECT_TRUE(clips->IsPlaying(playing)) << "a stroke is not cut short by the next";
    // 14 frames are 0.7 s, just past the clip's end. Nothing may be playing then, so the second
    // call was dropped and not queued.
    test.Step(14);
    EXPECT_FALSE(clips->isPlaying());
}

}  // namespace
