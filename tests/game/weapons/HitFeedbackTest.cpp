// What the player learns of the fight: the hit marker of the player's shots (a kill and a headshot
// each their own, one marker for a shot's pellets), the arcs pointing at whoever shoots the player,
// the health colours and the low-health warning.
#include <gtest/gtest.h>

#include "WeaponWorld.h"
#include "engine/ai/GunScript.h"
#include "engine/ui/Image.h"
#include "game/mission/DamageDirectionIndicator.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/HitMarker.h"
#include "game/mission/LandMineHandler.h"
#include "game/mission/LowHealthWarning.h"

namespace {

using Hit = HitMarker::Hit;
using vask::test::WeaponWorld;

// Shots come straight from the player's firer, with no gun built, so neither intervals nor
// magazines come into it. SetUp ties the marker to the firer and gives each kind of hit its own
// tone, which lets a test read the kinds back from the list of sounds heard.
class HitFeedbackTest : public WeaponWorld {
protected:
    void SetUp() override {
        Player();
        // Without spread each round goes straight down the view and meets whatever stands in
        // front.
        firer->inaccuracy = 0;
        firer->damage = 50;
        auto& hud = engine::GameObject::Create("HitMarker");
        marker = &hud.AddComponent<HitMarker>();
        marker->marker = &hud.AddComponent<engine::Image>();
        marker->source = &hud.AddComponent<engine::AudioSource>();
        marker->body.sound = vask::test::Tone("tick");
        marker->head.sound = vask::test::Tone("ding");
        marker->kill.sound = vask::test::Tone("confirm");
        firer->hitMarker = marker;
        test.Step();
    }
    /// Fire once and let the frame end.
    Hit Shoot() {
        // The firer is called directly and the marker read one step later, so the result is that
        // of this shot's own frame.
        firer->fire();
        test.Step();
        return marker->showing();
    }

    HitMarker* marker = nullptr;
};

}  // namespace

TEST_F(HitFeedbackTest, EveryHitMarksTheCrosshairWithItsOwnMarkAndSound) {
    engine::HealthScript& body = Bot(8, false);
    test.Step();
    EXPECT_EQ(Shoot(), Hit::Body);
    EXPECT_GT(marker->marker->color.a, 0);
    // Less than the 50 damage of one round, so the next shot is the one that kills.
    body.health = 40;
    EXPECT_EQ(Shoot(), Hit::Kill) << "the round that fells it";
    test.StepSeconds(1);
    EXPECT_EQ(marker->showing(), Hit::None);
    EXPECT_FLOAT_EQ(marker->marker->color.a, 0) << "faded";
    EXPECT_EQ(Shoot(), Hit::None) << "a body already down is no hit";
    // Takes the fallen body out of the line of fire, since the next bot stands at the same 8 m.
    body.gameObject().SetActive(false);
    Bot(8, true);
    test.Step();
    EXPECT_EQ(Shoot(), Hit::Head);
    // Four shots make three sounds: the one into the fallen body is silent, and the kill plays its
    // own sound in place of the tick, not on top of it.
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"tick", "confirm", "ding"}));
}

TEST_F(HitFeedbackTest, AKnifeStrikeMarksTheCrosshairAsARoundDoes) {
    engine::HealthScript& near = Bot(2, false);  // within the knife's reach
    test.Step();
    firer->fireMelee();
    test.Step();
    EXPECT_EQ(marker->showing(), Hit::Body);
    test.StepSeconds(1);
    // Few enough for one strike to take them all, so the second strike must report a kill instead
    // of another body hit.
    near.health = 500;
    firer->fireMelee();
    test.Step();
    EXPECT_EQ(marker->showing(), Hit::Kill) << "the strike that fells it";
}

TEST_F(HitFeedbackTest, EightPelletsMakeOneMarkWithOneTick) {
    Bot(5, false);
    test.Step();
    firer->projectilecount = 8;
    // A little spread parts the pellets, so they do not all follow one line, while the body 5 m
    // away is still hit.
    firer->inaccuracy = 0.01f;
    EXPECT_EQ(Shoot(), Hit::Body);
    EXPECT_EQ(audio->Count("tick"), 1);
}

TEST_F(HitFeedbackTest, BulletsWearAMineDownWithoutHurtingWhatItIsMountedOn) {
    engine::HealthScript& boss = Bot(8, false);
    // Two metres nearer than the boss and at eye height, so the round meets the drone first. Being
    // a child of the boss, its hit could wrongly be passed up to the boss's health.
    auto& drone = Box({0, kEyeHeight, 6}, {0.4f, 0.4f, 0.4f}, engine::kEnemyHitLayer);
    drone.transform().SetParent(&boss.transform());
    drone.tag = "LandMine";
    auto& mine = drone.AddComponent<LandMineHandler>();
    mine.damage = 60;
    test.Step();
    EXPECT_EQ(Shoot(), Hit::Body);
    // The mine's damage value doubles as what it can still take. A round of 50 removes 25, half
    // its own damage, so 60 becomes 35.
    EXPECT_FLOAT_EQ(mine.damage, 35);
    EXPECT_FLOAT_EQ(boss.health, 100000) << "the carrier takes nothing";
}

namespace {

class DamageArcTest : public WeaponWorld {
protected:
    void SetUp() override {
        Player();
        arcs = &controller->gameObject().AddComponent<DamageDirectionIndicator>();
        // Three arcs are more than the two shooters the tests use at once, so neither has to take
        // over the other's.
        for (int i = 0; i < 3; ++i)
            arcs->arcs.emplace_back(&engine::GameObject::Create("Arc").AddComponent<engine::Image>());
        test.Step();
    }
    /// A bot's gun at `where` (on the player's level) firing one round at the player.
    engine::GameObject& ShootFrom(const glm::vec3& where) {
        auto& shooter = engine::GameObject::Create("Shooter");
        shooter.transform().SetPosition(where);
        auto& gun = shooter.AddComponent<engine::GunScript>();
        gun.definition.damage = 10;
        gun.definition.range = 100;
        test.Step();
        // Muzzle and target are both raised by 1 m, so the round flies level when the shooter
        // stands on the player's ground.
        const glm::vec3 chest = controller->transform().position() + glm::vec3(0, 1, 0);
        EXPECT_TRUE(gun.Fire(where + glm::vec3(0, 1, 0), chest, 0));
        return shooter;
    }
    float Alpha(int i) const { return arcs->arcs[static_cast<std::size_t>(i)]->color.a; }

    DamageDirectionIndicator* arcs = nullptr;
};

}  // namespace

// In front points up, right turns clockwise, behind points down, as the player faces.
TEST_F(DamageArcTest, TheArcPointsAtTheShooterAsThePlayerFaces) {
    struct Case {
        glm::vec3 from;
        float yaw, angle;
    };
    // With a yaw of 90 the player faces +x, so a shooter at +z is on the left, at -90. For (3, 0,
    // -10) the angle is 90 plus the 73.3 degrees whose tangent is 10/3, just to the right of
    // straight behind.
    for (const Case c : {Case{{0, 0, 10}, 0, 0}, Case{{10, 0, 0}, 0, 90}, Case{{-10, 0, 0}, 0, -90},
                         Case{{0, 0, 10}, 90, -90}, Case{{3, 0, -10}, 0, 163.3f}}) {
        controller->transform().SetEulerAngles({0, c.yaw, 0});
        EXPECT_NEAR(std::abs(arcs->ArcAngle(c.from)), std::abs(c.angle), 0.2f);
        // Straight behind, 180 and -180 are the same direction, so the sign is compared only short
        // of that.
        if (std::abs(c.angle) < 179) {
            EXPECT_NEAR(arcs->ArcAngle(c.from), c.angle, 0.2f);
        }
    }
}

// A bot's round tells the player where it came from; the arc fades, and a second shooter gets its own.
TEST_F(DamageArcTest, ABotsRoundShowsAnArcThatFadesAndEachShooterHasItsOwn) {
    ShootFrom({10, 0, 0});
    test.Step();
    // Summed because the test does not care which of the three arcs was picked.
    EXPECT_GT(Alpha(0) + Alpha(1) + Alpha(2), 0.7f);
    EXPECT_LT(controller->hitpoints, 1000);
    int lit = 0;
    for (int i = 0; i < 3; ++i) {
        if (Alpha(i) <= 0) continue;
        ++lit;
        EXPECT_NEAR(arcs->arcs[static_cast<std::size_t>(i)]->rotation, 90, 3);
    }
    EXPECT_EQ(lit, 1);
    ShootFrom({0, 0, -10});
    test.Step();
    lit = 0;
    for (int i = 0; i < 3; ++i) lit += Alpha(i) > 0;
    EXPECT_EQ(lit, 2);
    // Longer than an arc takes to fade, so the later one is gone as well.
    test.StepSeconds(1.6);
    EXPECT_FLOAT_EQ(Alpha(0) + Alpha(1) + Alpha(2), 0);
}

namespace {

class LowHealthTest : public WeaponWorld {
protected:
    void SetUp() override {
        Player();
        auto& hud = engine::GameObject::Create("Vignette");
        warning = &hud.AddComponent<LowHealthWarning>();
        warning->player = controller;
        warning->vignette = &hud.AddComponent<engine::Image>();
        auto& loop = hud.AddComponent<engine::AudioSource>();
        loop.SetClip(vask::test::Tone("heartbeat", 1.6f));
        warning->heartbeat = &loop;
        bar = &engine::GameObject::Create("Bar").AddComponent<engine::Image>();
        controller->healthBar = {bar};
        // Without regeneration the hit points a test writes stay put while time is stepped.
        controller->regen = 0;
        test.Step();
    }
    LowHealthWarning* warning = nullptr;
    engine::Image* bar = nullptr;
};

}  // namespace

TEST_F(LowHealthTest, TheBarGoesFromGreenThroughYellowToRed) {
    const glm::vec4 yellow = warning->hurt;
    EXPECT_EQ(warning->HealthColor(1), warning->healthy);
    EXPECT_EQ(warning->HealthColor(0.5f), yellow);
    EXPECT_EQ(warning->HealthColor(0.25f), warning->critical);
    EXPECT_EQ(warning->HealthColor(0.05f), warning->critical);
    // Halfway between full health and the yellow at one half, the colour must be a blend, so its
    // red lies strictly between the two.
    const glm::vec4 between = warning->HealthColor(0.75f);
    EXPECT_GT(between.r, warning->healthy.r);
    EXPECT_LT(between.r, yellow.r);
    controller->hitpoints = 500;
    test.Step();
    EXPECT_EQ(bar->color, yellow) << "the bar takes the colour of the health";
}

TEST_F(LowHealthTest, UnderAQuarterTheEdgesGlowAndTheHeartBeatsUntilTheHealthIsBack) {
    // Out of 1000 this is 26 percent, just over the quarter; the 240 below is 24 percent, just
    // under it.
    controller->hitpoints = 260;
    test.StepSeconds(0.5);
    EXPECT_FALSE(warning->warning());
    EXPECT_FLOAT_EQ(warning->vignette->color.a, 0);
    controller->hitpoints = 240;
    test.StepSeconds(0.5);
    EXPECT_TRUE(warning->warning());
    EXPECT_GT(warning->vignette->color.a, 0);
    EXPECT_TRUE(warning->heartbeat->isPlaying());
    EXPECT_EQ(audio->Count("heartbeat"), 1) << "one loop, not a new one every frame";

    auto& ui = engine::GameObject::Create("UI").AddComponent<GP_UIManagerScript>();
    ui.isGamePause = true;
    test.Step();
    EXPECT_FALSE(warning->heartbeat->isPlaying()) << "silent while paused";
    ui.isGamePause = false;
    // Resumed and healed before the next step, so the heartbeat that the pause silenced has no
    // reason to start again.
    controller->hitpoints = 600;
    test.StepSeconds(0.5);
    EXPECT_FALSE(warning->warning());
    EXPECT_FALSE(warning->heartbeat->isPlaying());
    EXPECT_FLOAT_EQ(warning->vignette->color.a, 0);
}
