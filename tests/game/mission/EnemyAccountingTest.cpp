// Bots in a mission: health scaled by the mission, the kill accounting of the health record with its
// companion and boss rules, fixed spawners and the game spawner.
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/FloatingBar.h"
#include "game/mission/GameSpwanerScript.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::MissionScene;
using vask::test::Staged;

namespace {

/// What a bot's death raised.
struct Tally {
    // The defaulted comparison lets one `EXPECT_EQ` check all three counters, so a kill that
    // raises the wrong one fails as well.
    int missionKills, playerKills, totalKills;
    bool operator==(const Tally&) const = default;
};

// The mission's count comes from the live controller, the other two from the stored preferences,
// so a scene with its `gm` must exist.
Tally TallyOf(const MissionScene& scene) {
    return {scene.gm->totalKilledEnemies, PlayerPrefs::GetInt(keys::PlayerKills),
            PlayerPrefs::GetInt("STR_TotalKill")};
}

/// A bot of the mission with its wrapper set up by `setUp`.
template <class Setup>
HealthScript& Bot(Setup setUp) {
    // The components are added and `setUp` runs inside the staging callback, so the wrapper's
    // fields are in place before the bot wakes. Setting them on the returned bot would be too late
    // for anything read on waking.
    GameObject& bot = Staged("Bot", [&](GameObject& root) {
        root.AddComponent<HealthScript>();
        setUp(root.AddComponent<AIWrapperScript>());
    });
    return *bot.GetComponent<HealthScript>();
}

HealthScript& PlainBot() {
    return Bot([](AIWrapperScript&) {});
}

/// Takes the blows a mine would.
class DroneMine : public engine::Component {
public:
    float taken = 0;
    void DoDamage(float amount) { taken += amount; }
    // Registers the method under the name "DoDamage", so that a message sent by that name reaches
    // it. Without the entry `taken` would stay 0.
    VASK_MESSAGES(engine::Component, engine::Msg("DoDamage", &DroneMine::DoDamage))
};

}  // namespace

TEST(EnemyAccounting, ACountedKillRaisesEveryCounterOnce) {
    MissionScene scene;
    HealthScript& bot = Bot([](AIWrapperScript& w) {
        GameObject& point = GameObject::Create("CoinPoint", &w.transform());
        // The point is a child of the bot, 1.2 m above its origin. With the bot at the origin, the
        // burst is expected at exactly (0, 1.2, 0).
        point.transform().SetLocalPosition({0, 1.2f, 0});
        w.coinSpawnPoint = &point;
        w.coinExplosion = engine::Prefab("Coins", [](GameObject&) {});
    });
    // Counts the instances by their clone name instead of just finding one, so a second burst from
    // a repeated kill would show.
    auto coinBursts = [] {
        int n = 0;
        for (const auto& object : engine::World::Current().objects()) n += object->name == "Coins(Clone)";
        return n;
    };
    // A blow the bot survives: damage alone must leave all three counters at zero.
    bot.gameObject().SendMessage("Damage", 60.0f);
    EXPECT_EQ(TallyOf(scene), (Tally{0, 0, 0}));
    bot.gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_EQ(TallyOf(scene), (Tally{1, 1, 1}));
    EXPECT_TRUE(bot.isOnceKill);
    EXPECT_EQ(coinBursts(), 1);
    EXPECT_EQ(GameObject::Find("Coins(Clone)")->transform().position(), glm::vec3(0, 1.2f, 0));
    bot.gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_EQ(TallyOf(scene), (Tally{1, 1, 1})) << "a dead bot is never counted twice";
    EXPECT_EQ(coinBursts(), 1);
}

TEST(EnemyAccounting, CompanionsAndOtherModes) {
    {
        MissionScene scene;
        Bot([](AIWrapperScript& w) { w.isFCompanion = true; }).gameObject().SendMessage("Damage", 5000.0f);
        EXPECT_EQ(TallyOf(scene), (Tally{0, 0, 1})) << "the companion only adds to the total statistic";
    }
    // The companion's scene has gone out of scope by now, so this tally starts afresh: the total
    // is 1 and not 2.
    MissionScene solo({.mode = 2});
    PlainBot().gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_EQ(TallyOf(solo), (Tally{1, 0, 1})) << "\"PlayerKills\" counts story kills only";
}

TEST(EnemyAccounting, WithoutAMissionControllerABotDiesUncounted) {
    // An engine with a preference store but no mission scene, so there is no controller to count
    // the kill. The death itself must still go through.
    vask::test::StoreEngine t;
    HealthScript& bot = PlainBot();
    bot.gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_TRUE(bot.IsDead());
    EXPECT_FALSE(bot.isOnceKill);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_TotalKill"), 0);
}

TEST(EnemyAccounting, ABossDropsNoPickupBlowsUpItsDroneAndWinsTheMission) {
    GameObject* pickup = nullptr;
    // The mission asks for six kills, so a single one can complete it only through the boss rule.
    // The pickup starts inactive, which makes its activation the sign of a drop.
    MissionScene scene({.missions = {{"Level_1", 6, false}}, .setUp = [&](GameManagerScript& gm) {
                            gm.weaponPickHolder = &GameObject::Create("PickHolder");
                            pickup = &GameObject::Create("Pickup");
                            pickup->SetActive(false);
                            gm.weaponPickUp = pickup;
                        }});
    GameObject& drone = GameObject::Create("Drone");
    DroneMine& mine = drone.AddComponent<DroneMine>();
    HealthScript& boss = Bot([&](AIWrapperScript& w) {
        w.isBoss = true;
        w.bossDrone = &drone;
    });
    boss.gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_FALSE(pickup->activeSelf());
    // The boss's death passes 1000 damage on to its drone; the bot's own blow of 5000 is not
    // forwarded.
    EXPECT_FLOAT_EQ(mine.taken, 1000);
    EXPECT_TRUE(scene.log().Contains("Level Complete")) << "one kill of six, but the boss is down";

    // The counterpart to the boss: an ordinary bot's death does activate the pickup. This proves
    // that the pickup was wired up, so its staying hidden above was due to the boss rule.
    PlainBot().gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_TRUE(pickup->activeSelf());
}

TEST(EnemyAccounting, BotHealthScalesWithTheMission) {
    // Each row holds the mission, then the least and the most health, both inclusive. Missions 9
    // and 30 share a range, so health does not go on growing with the mission number.
    for (const auto& [mission, least, most] : {std::tuple{0, 150, 199}, std::tuple{5, 650, 699},
                                               std::tuple{9, 500, 999}, std::tuple{30, 500, 999}}) {
        SCOPED_TRACE(mission);
        MissionScene scene({.mission = mission});
        // Health varies within its range, so one bot would prove little; each of the twenty has to
        // lie within the limits.
        for (int i = 0; i < 20; ++i) {
            HealthScript& bot = Bot([](AIWrapperScript& w) { w.isSolo = true; });
            EXPECT_GE(bot.health, least);
            EXPECT_LE(bot.health, most);
        }
    }
}

TEST(EnemyAccounting, TheHealthBarShowsOnAHitAndEmptiesWithHealth) {
    MissionScene scene({.mission = 1});
    GameObject* canvas = nullptr;
    FloatingBar* bar = nullptr;
    HealthScript& bot = Bot([&](AIWrapperScript& w) {
        w.isSolo = true;
        canvas = &GameObject::Create("HBCanvas", &w.transform());
        // The canvas starts hidden, so finding it active later can only come from the hit.
        canvas->SetActive(false);
        bar = &canvas->AddComponent<FloatingBar>();
        w.HBCanvas = canvas;
        w.hBar = bar;
    });
    const float full = bot.health;
    // Steps past the 1.5 s mark before any damage. A hit before then would lower the health that
    // is taken as the full bar.
    scene.StepSeconds(1.6);
    EXPECT_FLOAT_EQ(bot.enemyWrapper->maxAmount, full) << "the full bar is the health 1.5 s after waking";
    // A quarter of the full health is lost, so the bar should stand at 3/4 = 0.75 of its length.
    bot.gameObject().SendMessage("Damage", full / 4);
    EXPECT_TRUE(canvas->activeSelf());
    // The canvas is shown at once by the blow, but the fill is checked after a frame has run.
    scene.Step();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.75f);
    scene.StepSeconds(2.1);
    EXPECT_FALSE(canvas->activeSelf()) << "the bar hides 2 s after a hit";
    // Three quarters of the health is left, so a blow of the full amount kills. The bar was hidden
    // before it and has to stay hidden.
    bot.gameObject().SendMessage("Damage", full);
    EXPECT_FALSE(canvas->activeSelf()) << "a dead bot shows no bar";
}

TEST(EnemyAccounting, AHeavyBlowThrowsTheBotOverAsARagdoll) {
    // The two blows sit on either side of the limit: exactly 2000 still plays the death animation,
    // and anything above it turns the bot into a ragdoll.
    for (const auto& [blow, animated] : {std::pair{2000.0f, true}, std::pair{2001.0f, false}}) {
        MissionScene scene;
        HealthScript& bot = PlainBot();
        auto& limb = GameObject::Create("Limb", &bot.transform()).AddComponent<engine::Rigidbody>();
        // The limb starts kinematic, as on an animated body. Only the ragdoll death releases it to
        // physics, so `isKinematic` ends up equal to `animated`.
        limb.SetIsKinematic(true);
        bot.rigidbodies.emplace_back(&limb);
        bot.gameObject().SendMessage("Damage", blow);
        EXPECT_EQ(bot.isAnimDie, animated);
        EXPECT_EQ(limb.isKinematic(), animated);
    }
}

TEST(EnemyAccounting, ADeadStoryBotLosesItsGunAndLeavesTheHitLayers) {
    MissionScene scene;
    GameObject* gun = nullptr;
    GameObject* marker = nullptr;
    // Builds bot, arm and gun as a chain on layer 14, to show that the layer change reaches past
    // the root to its child.
    HealthScript& bot = Bot([&](AIWrapperScript& w) {
        w.isSolo = true;
        w.Enemy = &w.gameObject();
        w.gameObject().SetLayer(14);
        GameObject& arm = GameObject::Create("Arm", &w.transform());
        arm.SetLayer(14);
        gun = &GameObject::Create("Gun", &arm.transform());
        gun->SetLayer(14);
        // Kinematic while carried, so that the check after the death can see the gun being
        // released to physics.
        gun->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        w.enemyWeapon = gun;
        w.mapMarker = marker = &GameObject::Create("Marker", &w.transform());
    });
    bot.gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_EQ(bot.gameObject().layer(), 0);
    EXPECT_EQ(bot.transform().GetChild(0)->gameObject().layer(), 0);
    // The gun is unparented, so it is no longer part of the body's hierarchy and needs its own
    // clean-up, which is checked further down.
    EXPECT_EQ(gun->transform().parent(), nullptr);
    EXPECT_FALSE(gun->activeSelf()) << "a story bot's gun is hidden at once";
    EXPECT_FALSE(gun->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(marker->activeSelf());
    // Both references are taken while the objects are alive. They turn false once their object is
    // destroyed, whereas the raw pointers would be left dangling.
    engine::Ref<GameObject> gone(gun);
    engine::Ref<GameObject> body(&bot.gameObject());
    scene.StepSeconds(4.5);
    EXPECT_TRUE(body) << "the body lies a few seconds";
    // Together with the 4.5 s before, 5.1 s have passed, just beyond the 5 s limit.
    scene.StepSeconds(0.6);
    EXPECT_FALSE(gone) << "the gun is destroyed 5 s later";
    EXPECT_FALSE(body) << "and the body is cleared with it";
}

TEST(EnemyAccounting, TheLastEnemyLightsASmoke) {
    // A mission of two enemies, so the first kill leaves one to go and the second is the last.
    MissionScene scene({.missions = {{"Level_1", 2, false}}});
    std::vector<engine::Ref<GameObject>> smokes;
    for (int i = 0; i < 3; ++i) {
        smokes.emplace_back(&GameObject::Create("Smoke" + std::to_string(i)));
        smokes.back()->SetActive(false);
    }
    // Counts the lit smokes without asking which: the test requires one of the three, not a
    // particular one.
    auto lit = [&] {
        int n = 0;
        for (const auto& s : smokes) n += s->activeSelf();
        return n;
    };
    Bot([&](AIWrapperScript& w) { w.smokeHolder = smokes; }).gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_EQ(lit(), 0);
    Bot([&](AIWrapperScript& w) { w.smokeHolder = smokes; }).gameObject().SendMessage("Damage", 5000.0f);
    EXPECT_EQ(lit(), 1);
}

namespace {

/// A fixed spawner with its fields set by `setUp` before it wakes.
template <class Setup>
EnemySpawner& Spawner(Setup setUp) {
    GameObject& point =
        Staged("Spawner", [&](GameObject& root) { setUp(root.AddComponent<EnemySpawner>()); });
    // The spawner is moved after it has woken. The bot still appears at (3, 0, 12), so the
    // position is read when it spawns and not on waking.
    point.transform().SetPosition({3, 0, 12});
    return *point.GetComponent<EnemySpawner>();
}

}  // namespace

TEST(EnemySpawner, SpawnsOneBotAfterItsDelayAndSwitchesOff) {
    MissionScene scene({.type = StoryModeType::BombPlant});
    EnemySpawner& spawner = Spawner([](EnemySpawner& s) {
        // 60 is above the 50 s limit, so the wait becomes 3 s: nothing at 2.9 s, one bot by 3.1 s.
        s.spawnTime = 60;
        s.isShotgun = true;
        s.isRifle = true;
    });
    scene.StepSeconds(2.9);
    EXPECT_TRUE(scene.LivingBots().empty()) << "a wait above 50 s becomes 3 s";
    scene.StepSeconds(0.2);
    auto bots = scene.LivingBots();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0]->gameObject().name, "Shotgun(Clone)") << "shotgun comes before rifle";
    EXPECT_EQ(bots[0]->transform().position(), glm::vec3(3, 0, 12));
    // `health` was left at its default here, so the bot gets a value from 250 up to, but not
    // including, 400.
    EXPECT_GE(bots[0]->health, 250);
    EXPECT_LT(bots[0]->health, 400);
    EXPECT_EQ(scene.gm->spawnedEnemies, 1);
    // Switching itself off is what keeps the spawner to a single bot.
    EXPECT_FALSE(spawner.gameObject().activeSelf());
}

TEST(EnemySpawner, AHealthOf200OrMoreIsKeptAndAKillCountCanRelease) {
    MissionScene scene({.type = StoryModeType::BombPlant});
    Spawner([](EnemySpawner& s) {
        // At or above 200, so this figure is handed to the bot unchanged instead of being replaced
        // by one from the default range.
        s.health = 300;
        s.isPistol = true;
        s.isKillBaseEnabler = true;
        s.spawnAfterNoOfKills = 1;
    });
    scene.StepSeconds(1);
    EXPECT_TRUE(scene.LivingBots().empty());
    // This kill brings the count to the one the spawner waits for. The second before it showed
    // that time alone does not release the bot.
    PlainBot().gameObject().SendMessage("Damage", 5000.0f);
    scene.Step(2);
    auto bots = scene.LivingBots();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_FLOAT_EQ(bots[0]->health, 300);
}

TEST(GameSpwanerScript, SwitchesItsEnvironmentOnAndCreatesTheGameplay) {
    vask::test::StoreEngine t;
    GameObject& env = GameObject::Create("Env");
    env.SetActive(false);
    Staged("GameSpawner", [&](GameObject& root) {
        auto& spawner = root.AddComponent<GameSpwanerScript>();
        spawner.Env = &env;
        spawner.gameHolder = engine::Prefab("Gameplay", [](GameObject&) {});
    });
    // No step has run since the object was staged, so both the switch and the creation happen as
    // it wakes.
    EXPECT_TRUE(env.activeSelf());
    EXPECT_NE(GameObject::Find("Gameplay(Clone)"), nullptr);
}
