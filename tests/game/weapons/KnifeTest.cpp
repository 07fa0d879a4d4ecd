// The knife in the player's hands: automatic strikes only at arm's reach, the strike's own reach,
// the automatic-fire ray given back on switching away, and the knife-strike key.
#include <gtest/gtest.h>

#include <memory>

#include "WeaponWorld.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animators.h"
#include "game/weapons/knife.h"

namespace {

using engine::VirtualButton;
using vask::test::WeaponWorld;

class KnifeTest : public WeaponWorld {
protected:
    KnifeTest() { test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>()); }

    /// A gun as the start weapon (ID 0) and the knife at its ID 23.
    void Arm() {
        std::vector<std::function<void(engine::GameObject&)>> builders(weaponselector::kKnifeID + 1,
                                                                       [](engine::GameObject&) {});
        builders[0] = [this](engine::GameObject& weapon) { gun = &Gun(weapon); };
        builders[weaponselector::kKnifeID] = [this](engine::GameObject& weapon) { blade = &Knife(weapon); };
        Player(builders);
    }

    knife& Knife(engine::GameObject& weapon) {
        auto& clips = weapon.AddComponent<engine::Animation>();
        clips.playAutomatically = false;
        auto strike = std::make_shared<engine::AnimationClip>("Strike");
        strike->Position("", {{0, glm::vec3(0)}, {0.55f, glm::vec3(0)}});
        clips.AddClip(strike);
        auto& edge = weapon.AddComponent<knife>();
        edge.anim = &clips;
        edge.fireAnimsA = edge.fireAnimsB = {"Strike"};
        edge.rayfirer = camera;
        edge.player = &camera->transform().parent()->gameObject();
        return edge;
    }

    /// Take the knife out and wait until it is in the hand.
    void DrawKnife() {
        test.StepSeconds(0.6);
        selector->SwitchWeaponWithIndex(weaponselector::kKnifeID);
        ASSERT_TRUE(test.StepUntil([&] { return blade->gameObject().activeInHierarchy(); }, 120));
        test.Step();
    }

    genericShooter* gun = nullptr;
    knife* blade = nullptr;
};

constexpr float kStrike = 1000;

struct Reach {
    bool autoFire;
    float distance;  ///< of the bot's centre; its box is 0.5 m deep
    bool struck;
};

class KnifeReachTest : public KnifeTest, public testing::WithParamInterface<Reach> {};

TEST_P(KnifeReachTest, StrikesLandWithinTheirReach) {
    const Reach reach = GetParam();
    Arm();
    firer->isAutoFire = reach.autoFire;
    engine::HealthScript& bot = Bot(reach.distance);
    DrawKnife();
    const float before = bot.health;  // the gun may have shot it already
    input().SetButton(VirtualButton::Fire1, !reach.autoFire);
    test.StepSeconds(1.5);
    if (reach.struck)
        EXPECT_LE(bot.health, before - 2 * kStrike) << "strike after strike, as fast as the clip allows";
    else
        EXPECT_EQ(bot.health, before);
}

INSTANTIATE_TEST_SUITE_P(Knife, KnifeReachTest,
                         testing::Values(Reach{true, 1.5f, true},   // automatic strikes at arm's reach
                                         Reach{true, 2.5f, false},  // not beyond 2 m
                                         Reach{false, 2.9f, true},  // a strike reaches 3 m
                                         Reach{false, 3.5f, false}));

TEST_F(KnifeTest, AnEnemyFarOffWhenTheKnifeComesOutSetsNoStrikesOff) {
    Arm();
    firer->isAutoFire = true;
    engine::HealthScript& bot = Bot(10);
    test.StepSeconds(0.6);
    ASSERT_TRUE(firer->startFire) << "the gun's view rests on the bot";
    DrawKnife();
    const float before = bot.health;
    test.StepSeconds(1);
    EXPECT_FALSE(firer->startFire);
    EXPECT_EQ(bot.health, before);
}

TEST_F(KnifeTest, SwitchingAwayGivesTheAutomaticFireRayItsRangeBack) {
    Arm();
    DrawKnife();
    EXPECT_EQ(firer->range, 2);
    selector->SwitchWeaponWithIndex(0);
    ASSERT_TRUE(test.StepUntil([&] { return !blade->gameObject().activeInHierarchy(); }, 60));
    EXPECT_EQ(firer->range, 100);
}

TEST_F(KnifeTest, TheKnifeKeyBringsTheKnifeOutAndStrikesOnce) {
    Arm();
    engine::HealthScript& bot = Bot(1.5f);
    test.StepSeconds(0.6);
    const float before = bot.health;
    input().Tap(VirtualButton::KnifeStrike);
    test.StepSeconds(1.5);
    EXPECT_TRUE(blade->gameObject().activeInHierarchy());
    EXPECT_EQ(bot.health, before - kStrike);
    input().Tap(VirtualButton::KnifeStrike);
    test.StepSeconds(0.7);
    EXPECT_EQ(bot.health, before - 2 * kStrike) << "with the knife in the hand the key strikes again";
}

}  // namespace
