// The shipped soldiers: hit boxes where bullets look for them, a gun, the hidden health bar, one
// look per kind, the boss bigger with its drone, and the companion on the player's side.
#include <gtest/gtest.h>

#include <set>

#include "HeardSounds.h"
#include "TestEngine.h"
#include "content/CompanionFigures.h"
#include "content/EnemyTemplates.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/BotArena.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/TargetScript.h"
#include "engine/anim/Animators.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/HealthScript.h"
#include "tests/engine/level/TestShapes.h"

using engine::GameObject;

namespace {

// Each test builds its own engine with physics for the hit rays, navigation, the AI world,
// animators, in-memory preferences and an audio kit that records what is played. Tests Place a
// template at the origin, then probe it with StruckAt or send it messages.
class EnemyTemplatesTest : public ::testing::Test {
protected:
    EnemyTemplatesTest() {
        t.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        t.engine().AddKit<engine::Navigation>(std::make_unique<engine::Navigation>());
        t.engine().AddKit<engine::AiWorld>(std::make_unique<engine::AiWorld>());
        t.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());
        t.engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());
        // The engine takes ownership of the audio kit and the test keeps a plain pointer to read
        // the record, good for as long as `t` lives. The downcast holds because the object handed
        // over is a ListeningAudio.
        audio = static_cast<vask::test::ListeningAudio*>(
            &t.engine().AddKit<engine::Audio>(std::make_unique<vask::test::ListeningAudio>()));
        engine::LevelData level;
        level.shapes = {engine::test::Box({0, -0.5f, 0}, {30, 1, 30})};
        EXPECT_TRUE(engine::BotArena::PrepareLevel(level));
    }

    /// A copy of `prefab` standing at the origin, facing +Z.
    GameObject& Place(const engine::Prefab& prefab) {
        // glm takes w first, so (1, 0, 0, 0) is no rotation. A frame is run before the soldier is
        // handed back, so tests probe one that has already been through an update.
        GameObject& bot = *engine::Instantiate(prefab, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        t.Step();
        return bot;
    }

    /// The tag of what a ray on `layer` strikes when fired at the soldier from in front at `height`.
    static std::string StruckAt(float height, int layer) {
        // The ray starts six metres ahead of the soldier and runs back through the origin to z =
        // -14. Shifting 1 by the layer's index makes a mask of that one layer, so colliders on
        // other layers cannot stop it. A miss gives a word that callers compare like a tag.
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({0, height, 6}, {0, 0, -1}, 20, 1u << layer, hit)) return "nothing";
        return hit.collider->gameObject().tag;
    }

    vask::test::TestEngine t;
    vask::test::ListeningAudio* audio = nullptr;
};

// Takes the colour of the first mesh found under Body/Legs as the uniform. The lookups are not
// checked, so a template must have that path with a mesh below it.
glm::vec4 UniformOf(const GameObject& bot) {
    return bot.transform()
        .Find("Body/Legs")
        ->gameObject()
        .GetComponentInChildren<engine::MeshRenderer>()
        ->material.color;
}

}  // namespace

TEST_F(EnemyTemplatesTest, EveryKindIsASoldierBulletsCanHeadshot) {
    const std::vector<engine::Prefab> kinds = content::EnemyTemplates();
    ASSERT_EQ(kinds.size(), 5u);
    std::set<std::string> names;
    std::vector<glm::vec4> uniforms;
    for (std::size_t id = 0; id < kinds.size(); ++id) {
        SCOPED_TRACE(kinds[id].name());
        GameObject& bot = Place(kinds[id]);
        names.insert(kinds[id].name());
        uniforms.push_back(UniformOf(bot));
        // The boss stands at index 3 and is 1.3 times as tall, so its head is looked for at 1.65 ×
        // 1.3 = 2.145 m and its chest at 1.2 × 1.3 = 1.56 m. The ray at half a metre is low enough
        // for either size and is not scaled.
        const bool boss = id == 3;
        const float size = boss ? 1.3f : 1.0f;

        int heads = 0, bodies = 0;
        for (engine::HitBox* box : bot.GetComponentsInChildren<engine::HitBox>()) {
            EXPECT_EQ(box->gameObject().layer(), engine::kEnemyHitLayer);
            (box->isHead ? heads : bodies)++;
        }
        EXPECT_EQ(heads, 1);
        EXPECT_GE(bodies, 2);
        EXPECT_EQ(StruckAt(1.65f * size, engine::kEnemyHitLayer), "Headshot");
        EXPECT_EQ(StruckAt(1.2f * size, engine::kEnemyHitLayer), "HitBox");
        EXPECT_EQ(StruckAt(0.5f, engine::kEnemyHitLayer), "HitBox");

        auto& wrapper = *bot.GetComponent<AIWrapperScript>();
        EXPECT_TRUE(wrapper.isSolo);
        EXPECT_EQ(wrapper.isBoss, boss);
        ASSERT_TRUE(wrapper.enemyWeapon);
        EXPECT_FALSE(wrapper.enemyWeapon->GetComponentsInChildren<engine::MeshRenderer>().empty());
        ASSERT_TRUE(wrapper.HBCanvas && wrapper.hBar);
        EXPECT_FALSE(wrapper.HBCanvas->activeSelf()) << "the bar shows on a hit";
        EXPECT_EQ(static_cast<bool>(wrapper.bossDrone), boss);
        EXPECT_TRUE(wrapper.coinExplosion && wrapper.coinSpawnPoint);
        EXPECT_EQ(bot.GetComponent<engine::TargetScript>()->teamID, engine::kTeamB);
        // The soldier is removed and a frame run before the next is placed on the same spot, or
        // the next kind's rays could strike this one.
        engine::Destroy(&bot);
        t.Step();
    }
    EXPECT_EQ(names.size(), 5u);
    for (std::size_t a = 0; a < uniforms.size(); ++a)
        for (std::size_t b = a + 1; b < uniforms.size(); ++b)
            EXPECT_NE(uniforms[a], uniforms[b]) << a << " " << b;
}

TEST_F(EnemyTemplatesTest, AHeadshotKillFellsTheSoldierOffTheHitLayer) {
    GameObject& bot = Place(content::EnemyTemplates()[2]);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 1.65f, 6}, {0, 0, -1}, 20, 1u << engine::kEnemyHitLayer, hit));
    hit.collider->gameObject().SendMessageUpwards("Damage", 1000.0f);
    // The kill counts at once, before a frame has run. A body is still well up 0.3 s after its
    // death, so the miss one frame later cannot come from the fall: it shows that the hit boxes no
    // longer answer on the enemy layer.
    EXPECT_TRUE(bot.GetComponent<HealthScript>()->IsDead());
    t.Step();
    EXPECT_EQ(StruckAt(1.65f, engine::kEnemyHitLayer), "nothing");
}

/// Lower the upper body and the hips as a soldier crouching in cover has them.
void Crouch(GameObject& bot) {
    // The upper body is set to an absolute offset while the hips move down from where they are, so
    // a second call on the same soldier would lower the hips again but not the upper body.
    constexpr float kDrop = 0.6f;
    bot.transform().Find("Body/UpperBody")->SetLocalPosition({0, -kDrop, 0});
    engine::Transform& hips = *bot.transform().Find("Body/Legs/Hips");
    hips.SetLocalPosition(hips.localPosition() - glm::vec3(0, kDrop, 0));
}

TEST_F(EnemyTemplatesTest, AKilledSoldierFallsOverInOnePieceAndIsClearedAway) {
    const std::vector<engine::Prefab> kinds = content::EnemyTemplates();
    for (const bool crouched : {false, true}) {
        for (const engine::Prefab& kind : kinds) {
            SCOPED_TRACE(kind.name() + (crouched ? " crouched" : " standing"));
            GameObject& bot = Place(kind);
            const engine::Transform& head = *bot.transform().Find("Body/UpperBody/Head");
            const engine::Transform& legs = *bot.transform().Find("Body/Legs");
            const engine::Transform& hips = *bot.transform().Find("Body/Legs/Hips");
            const engine::Transform& arms = *bot.transform().Find("Body/UpperBody/Torso/Chest/Arms");
            // The measures are taken in the standing pose, before Crouch. A soldier killed while
            // crouching must therefore come back to its standing proportions as it falls, or the
            // distances checked below would be off by far more than a centimetre.
            const float standing = head.position().y;
            const float apart = glm::distance(head.position(), legs.position());
            const float hipsUp = glm::distance(hips.position(), legs.position());
            if (crouched) Crouch(bot);
            bot.SendMessage("Damage", 1000.0f);
            // Counted from the kill, the head is checked at 0.3 s and again at 1.5 s; the body
            // must still exist at 4.5 s and be gone by 5.5 s.
            t.StepSeconds(0.3);
            EXPECT_GT(head.position().y, standing * 0.5f) << "still on the way down";
            t.StepSeconds(1.2);
            EXPECT_LT(head.position().y, 0.45f) << "lying on the ground";
            EXPECT_GT(head.position().y, 0.0f) << "not sunk into it";
            EXPECT_NEAR(glm::distance(head.position(), legs.position()), apart, 0.01f) << "in one piece";
            EXPECT_NEAR(glm::distance(hips.position(), legs.position()), hipsUp, 0.01f);
            EXPECT_LT(arms.TransformPoint({0, -0.15f, 0.4f}).y, 0.5f)
                << "the hands lie down with the body instead of holding up the aim";
            for (const auto& body : bot.GetComponent<HealthScript>()->rigidbodies)
                EXPECT_TRUE(body->isKinematic());
            // The Ref turns false once its object is destroyed, which a plain reference could not
            // tell. The transforms taken above die with the body and must not be read after it has
            // gone.
            engine::Ref<GameObject> body(&bot);
            t.StepSeconds(3);
            EXPECT_TRUE(body) << "the body lies a few seconds";
            t.StepSeconds(1);
            EXPECT_FALSE(body) << "then it goes";
        }
    }
}

TEST_F(EnemyTemplatesTest, ADyingSoldierFallsAwayFromAWallInsteadOfThroughIt) {
    for (const float wallAt : {-1.0f, 1.0f}) {  // behind, ahead
        SCOPED_TRACE(wallAt);
        GameObject& wall = GameObject::Create("Wall");
        wall.transform().SetPosition({0, 1, wallAt});
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 2, 0.3f});
        for (int death = 0; death < 4; ++death) {  // either pick of a fall
            GameObject& bot = Place(content::EnemyTemplates()[2]);
            bot.SendMessage("Damage", 1000.0f);
            t.StepSeconds(1.5);
            // Multiplying by wallAt folds both cases into one check: with the wall behind at -1
            // the head must end past z = 1, and with it ahead at 1 the head must end below z = -1,
            // more than a metre to the free side either way.
            EXPECT_LT(bot.transform().Find("Body/UpperBody/Head")->position().z * wallAt, -1.0f);
            engine::Destroy(&bot);
            t.Step();
        }
        engine::Destroy(&wall);
        t.Step();
    }
}

TEST_F(EnemyTemplatesTest, TheCompanionFightsOnThePlayersSide) {
    const std::vector<engine::Prefab> companions = content::CompanionTemplates();
    ASSERT_EQ(companions.size(), content::Companions().size())
        << "one for each companion of the squad screen";
    GameObject& companion = Place(companions[0]);
    EXPECT_TRUE(companion.GetComponent<AIWrapperScript>()->isFCompanion);
    EXPECT_EQ(companion.GetComponent<engine::TargetScript>()->teamID, engine::kTeamA);
    EXPECT_EQ(StruckAt(1.65f, engine::kCompanionHitLayer), "Headshot");
    EXPECT_EQ(StruckAt(1.65f, engine::kEnemyHitLayer), "nothing");
}

TEST_F(EnemyTemplatesTest, ASoldiersShotsAndStepsAreHeardFromWhereItStands) {
    auto& sound = GameObject::Create("Sound").AddComponent<SoundManagerScript>();
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        sound.isSound = soundOn;
        audio->heard.clear();
        GameObject& bot = Place(content::EnemyTemplates()[0]);
        bot.GetComponent<engine::AIBaseScript>()->SetEnabled(false);  // it stays where it is put
        bot.GetComponent<engine::GunScript>()->Fire({0, 1.4f, 0}, {0, 1.4f, 10}, 0);
        // Ten frames of 0.05 m carry the bot from 0 to 0.45 m. The walking sound must start once
        // over that stretch rather than again on each frame.
        for (int frame = 0; frame < 10; ++frame) {
            bot.transform().SetPosition({0, 0, 0.05f * frame});  // 3 m/s
            t.Step();
        }
        EXPECT_EQ(audio->CountPositional("shot_pistol"), soundOn ? 1 : 0);
        EXPECT_EQ(audio->CountPositional("footsteps_walk"), soundOn ? 1 : 0);
        EXPECT_EQ(audio->heard.size(), soundOn ? 2u : 0u) << "nothing of a bot is heard in the head";
        engine::Destroy(&bot);
    }
}

// The boss's drone is a mine in the air: shots wear it down, and the boss's fall blows it up in the
// rocket's fireball with a deep blast.
TEST_F(EnemyTemplatesTest, TheBossDroneBlowsUpWithItsBoss) {
    GameObject& boss = Place(content::EnemyTemplates()[content::kBossEnemyID]);
    engine::Ref<GameObject> drone = boss.GetComponent<AIWrapperScript>()->bossDrone;
    ASSERT_TRUE(drone);
    EXPECT_EQ(drone->tag, "LandMine");
    // The drone's end is asked for directly and the boss is left undamaged, so the blast does not
    // depend on how a boss dies.
    boss.GetComponent<AIWrapperScript>()->DestroyBossDrone();
    t.Step();
    EXPECT_FALSE(drone);
    const GameObject* blast = GameObject::Find("DroneBlast(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_NE(blast->GetComponent<engine::ParticleSystem>(), nullptr);
    t.Step();
    EXPECT_EQ(audio->Count("grenade_explosion"), 1);
}
