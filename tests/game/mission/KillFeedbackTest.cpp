// The small feedback behaviours of a fight: the kill feed and its rows, the banners' auto-hide, a
// bot's own health bar, the hit effect's sound and lifetime, and mines that blow up when shot to
// pieces or stepped on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "HeardSounds.h"
#include "MissionScene.h"
#include "UITestFixture.h"
#include "content/scenes/KillFeed.h"
#include "engine/ai/HealthScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/mission/AutoDisabler.h"
#include "game/mission/FloatingBar.h"
#include "game/mission/HeathBarControler.h"
#include "game/mission/HitEffect.h"
#include "game/mission/KillGuiHandler.h"
#include "game/mission/LandMineHandler.h"
#include "game/player/playercontroller.h"

using engine::GameObject;

namespace {

class KillFeedTest : public vask_test::UITest {
protected:
    KillGuiHandler& feed = content::AddKillFeed(canvas);

    bool Showing(std::size_t row) const { return feed.killHolder[row]->activeSelf(); }
    std::string Killer(std::size_t row) const { return feed.killBy[row]->text; }
};

}  // namespace

// A new kill takes the first free row; with all three busy it overwrites the top one.
TEST_F(KillFeedTest, AKillTakesTheFirstFreeRowAndOverwritesTheTopOneWhenAllAreBusy) {
    Frame();
    feed.ShowKIllSlide("Blue 1", "Red 1", 0);
    feed.ShowKIllSlide("Blue 2", "Red 2", 5);
    EXPECT_TRUE(Showing(0) && Showing(1));
    EXPECT_FALSE(Showing(2));
    feed.ShowKIllSlide("Blue 3", "Red 3", 9);
    EXPECT_TRUE(Showing(2));
    EXPECT_EQ(Killer(2), "Blue 3");
    EXPECT_EQ(feed.killPerson[2]->text, "Red 3");
    feed.ShowKIllSlide("Blue 4", "Red 4", 2);
    EXPECT_EQ(Killer(0), "Blue 4") << "all busy: the top row is overwritten";
    EXPECT_EQ(Killer(1), "Blue 2");
    EXPECT_EQ(Killer(2), "Blue 3");
    for (std::size_t row = 0; row < KillGuiHandler::kRows; ++row) {
        const engine::Sprite shown = feed.gunsVectorImage[row]->sprite;
        EXPECT_NE(std::find(feed.gunsVector.begin(), feed.gunsVector.end(), shown), feed.gunsVector.end());
    }
}

// The gun pictures are drawn from the whole set, not the one named by the gun id.
TEST_F(KillFeedTest, TheGunPictureIsDrawnFromTheWholeSet) {
    Frame();
    for (int kill = 0; kill < 3; ++kill) feed.ShowKIllSlide("A", "B", 0);
    std::set<std::size_t> shown;
    for (int kill = 0; kill < 40; ++kill) {
        feed.ShowKIllSlide("A", "B", 0);  // every row busy: always the top one
        const auto at =
            std::find(feed.gunsVector.begin(), feed.gunsVector.end(), feed.gunsVectorImage[0]->sprite);
        shown.insert(static_cast<std::size_t>(at - feed.gunsVector.begin()));
    }
    EXPECT_EQ(shown.size(), feed.gunsVector.size()) << "each picture comes up";
}

// With row 0 gone and row 1 still showing, the next kill fills row 0 again; rows hide by themselves.
TEST_F(KillFeedTest, RowsHideThemselvesAndAFreedTopRowIsTakenFirst) {
    Frame();
    feed.ShowKIllSlide("A", "B", 0);
    for (int i = 0; i < 60; ++i) Frame();
    feed.ShowKIllSlide("C", "D", 0);
    for (int i = 0; i < 190; ++i) Frame();
    EXPECT_FALSE(Showing(0)) << "a row goes after four seconds";
    EXPECT_TRUE(Showing(1));
    feed.ShowKIllSlide("E", "F", 0);
    EXPECT_EQ(Killer(0), "E");
    EXPECT_FALSE(Showing(2));
}

namespace {

struct AutoHideCase {
    bool headshot, destroy;
};

}  // namespace

// The headshot banner shrinks to nothing 2 s after it shows and goes 2 s later, keeping its zero
// scale; others go after their time, destroyed when asked.
TEST(AutoDisabler, HidesItsObjectAfterItsTime) {
    for (const AutoHideCase c :
         {AutoHideCase{true, false}, AutoHideCase{false, false}, AutoHideCase{false, true}}) {
        SCOPED_TRACE(c.headshot ? "headshot" : c.destroy ? "destroy" : "hide");
        vask::test::TestEngine test;
        engine::Ref<GameObject> banner = &GameObject::Create("Banner");
        banner->SetActive(false);
        auto& hide = banner->AddComponent<AutoDisabler>();
        hide.isHeadshotAnim = c.headshot;
        hide.isDestroy = c.destroy;
        banner->SetActive(true);
        test.StepSeconds(1.9);
        ASSERT_TRUE(banner && banner->activeSelf());
        EXPECT_EQ(banner->transform().localScale(), glm::vec3(1));
        test.StepSeconds(0.2);
        if (!c.headshot) {
            EXPECT_EQ(!banner, c.destroy);
            if (banner) {
                EXPECT_FALSE(banner->activeSelf());
            }
            continue;
        }
        EXPECT_TRUE(banner->activeSelf());
        EXPECT_EQ(banner->transform().localScale(), glm::vec3(0));
        test.StepSeconds(1.8);
        EXPECT_TRUE(banner->activeSelf());
        test.StepSeconds(0.2);
        EXPECT_FALSE(banner->activeSelf());
        EXPECT_EQ(banner->transform().localScale(), glm::vec3(0)) << "the scale is not given back";
    }
}

// Full at the health the bot started with; only while it shows does it follow the health and turn
// to the player.
TEST(HeathBarControler, FollowsTheBotsHealthAndFacesThePlayerWhileShowing) {
    vask::test::TestEngine test;
    GameObject& player = GameObject::Create("Player");
    player.tag = "Player";
    player.transform().SetPosition({10, 0, 0});
    GameObject& bot = GameObject::Create("Bot");
    auto& health = bot.AddComponent<engine::HealthScript>();
    health.health = 400;
    GameObject& canvas = GameObject::Create("HBCanvas", &bot.transform());
    auto& bar = GameObject::Create("Bar", &canvas.transform()).AddComponent<FloatingBar>();
    auto& controler = bot.AddComponent<HeathBarControler>();
    controler.healthCanvas = &canvas;
    controler.healthBar = &bar;
    test.Step();
    health.health = 100;
    canvas.SetActive(false);
    test.Step();
    EXPECT_FLOAT_EQ(bar.fillAmount, 1) << "hidden: left alone";
    canvas.SetActive(true);
    test.Step();
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
    EXPECT_NEAR(canvas.transform().forward().x, 1, 1e-4f) << "turned to the player";
}

TEST(HitEffect, PlaysOneOfItsClipsOnceAndClearsItselfAway) {
    vask::test::TestEngine test;
    auto* audio = static_cast<vask::test::ListeningAudio*>(
        &test.engine().AddKit<engine::Audio>(std::make_unique<vask::test::ListeningAudio>()));
    engine::Ref<GameObject> effect = &GameObject::Create("Blast");
    effect->AddComponent<engine::AudioSource>();
    auto& hit = effect->AddComponent<HitEffect>();
    hit.m_HitSounds = vask::test::Tones("blast", 3);
    hit.m_HitEffectLifeTime = 1.5f;
    test.StepSeconds(1.4);
    EXPECT_EQ(audio->Count("blast"), 1);
    ASSERT_TRUE(effect);
    test.StepSeconds(0.2);
    EXPECT_FALSE(effect);
}

namespace {

engine::Prefab Blast() {
    return engine::Prefab("Blast", [](GameObject&) {});
}

LandMineHandler& Mine(const char* name, bool drone) {
    auto& mine = GameObject::Create(name).AddComponent<LandMineHandler>();
    mine.isDroneFireSFX = drone;
    mine.landMineDestroyedExplosion = mine.onCollisionExplosion = Blast();
    return mine;
}

}  // namespace

// Two rifle hits of 25 destroy a mine of 50; a drone never goes off on contact; a ground mine under
// the player blows up at once and hurts.
TEST(LandMineHandler, ShotToPiecesOrSteppedOn) {
    vask::test::MissionScene scene;
    engine::Ref<GameObject> shot = &Mine("Mine", false).gameObject();
    shot->SendMessage("DoDamage", 25.0f);
    scene.Step();
    EXPECT_TRUE(shot);
    shot->SendMessage("DoDamage", 25.0f);
    shot->SendMessage("DoDamage", 25.0f);
    scene.Step();
    EXPECT_FALSE(shot);
    int blasts = 0;
    for (const auto& object : engine::World::Current().objects()) blasts += object->name == "Blast(Clone)";
    EXPECT_EQ(blasts, 1) << "one blast, however many hits the last frame took";

    GameObject& player = *scene.player;
    player.tag = "Player";
    auto& body = player.AddComponent<playercontroller>();
    auto& feet = player.AddComponent<engine::BoxCollider>();
    engine::Ref<GameObject> drone = &Mine("Drone", true).gameObject();
    drone->GetComponent<LandMineHandler>()->OnTriggerEnter(feet);
    scene.Step();
    EXPECT_TRUE(drone) << "a drone dies only of damage";
    engine::Ref<GameObject> ground = &Mine("GroundMine", false).gameObject();
    ground->GetComponent<LandMineHandler>()->OnTriggerEnter(feet);
    scene.Step();
    EXPECT_FALSE(ground);
    EXPECT_NEAR(body.hitpoints, 1000 - 80, 2) << "80 damage, and a frame of healing";
}
