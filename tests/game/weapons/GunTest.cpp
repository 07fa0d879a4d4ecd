// A gun in the player's hands, driven through the scripted virtual input: fire interval, the at-rest
// test, reloads and the magazine exchange, the dry gun, the low-ammo indicator, switching during a
// reload, the side-action controls and the pose the model takes for the player's stance.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "WeaponWorld.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Animators.h"
#include "engine/core/Time.h"

namespace {

using engine::VirtualButton;
using vask::test::WeaponWorld;

// Each test calls Arm, then Ready, and only then writes ammunition counts and drives the controls.
// The order matters: the first reload after a gun appears takes a magazine out of the reserve, so
// a count written earlier would no longer hold.
class GunTest : public WeaponWorld {
protected:
    explicit GunTest(double frameDelta = 1.0 / 60.0) : WeaponWorld(frameDelta) {}

    /// Guns with 100 in reserve and a 2 s reload; `magazines` gives the rounds loaded in each, which
    /// is also its magazine size.
    void Arm(std::vector<int> magazines = {20}) {
        std::vector<std::function<void(engine::GameObject&)>> builders;
        // The loaded count is captured by value because the builders run inside Player, after the
        // loop variable is gone.
        for (int loaded : magazines)
            builders.push_back([this, loaded](engine::GameObject& weapon) {
                genericShooter& gun = Gun(weapon);
                gun.currentammo = loaded;
                gun.ammo = 100;
                gun.ReloadTime = 2;
                guns.push_back(&gun);
            });
        Player(builders);
    }
    /// Step until the weapon is in the hands.
    bool Shown(const genericShooter& gun) {
        // The limit is in frames, so the time allowed depends on the fixture: 600 frames are 10 s
        // at 1/60 s and 60 s at the 0.1 s of FireRateTest.
        return test.StepUntil([&] { return gun.gameObject().activeInHierarchy(); }, 600);
    }
    /// Shown, and the exchange of its first reload is over.
    void Ready(genericShooter& gun) {
        ASSERT_TRUE(Shown(gun));
        // Reads ReloadTime at the moment of the call, so a test that wants a shorter wait has to
        // set it before calling Ready.
        test.StepSeconds(gun.ReloadTime + 0.1);
    }
    /// Hold fire for one frame.
    void ShootOnce() {
        // The control is down for exactly one step. The release is written after that step, so the
        // gun meets it on the next one.
        input().SetButton(VirtualButton::Fire1, true);
        test.Step();
        input().SetButton(VirtualButton::Fire1, false);
    }

    // Filled by the builders while Player runs, so it is empty before Arm. The tests use the same
    // index here as for the selector: guns[1] is the weapon that SwitchWeaponWithIndex(1) brings
    // out.
    std::vector<genericShooter*> guns;
};

/// Frames of 0.1 s; the parameter turns automatic fire on beside the held fire control.
class FireRateTest : public GunTest, public testing::WithParamInterface<bool> {
protected:
    FireRateTest() : GunTest(0.1) {}
};

TEST_P(FireRateTest, HeldFireShootsOncePerInterval) {
    Arm({100});
    genericShooter& gun = *guns[0];
    // With 0.1 s frames, four frames make 0.4 s, still short of 0.45, and the fifth makes 0.5.
    // Lying midway between two frame times, the value keeps float rounding from moving a shot by a
    // frame.
    gun.fireRate = 0.45f;  // a shot every fifth frame
    // Forty frames at one shot in five spend about 8 of the 100 loaded rounds, so no reload can
    // break the rhythm being measured.
    gun.ammo = 1000;
    gun.ReloadTime = 0.5f;
    Ready(gun);
    // With the parameter true, two sources ask for fire in the same frame. They must share one
    // interval, so the expected spacing is the same for both values.
    firer->startFire = GetParam();
    input().SetButton(VirtualButton::Fire1, true);
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 40; ++frame) {
        const int before = gun.currentammo;
        test.Step();
        ASSERT_LE(before - gun.currentammo, 1) << "one round per interval";
        if (gun.currentammo < before) shotFrames.push_back(frame);
    }
    // A first shot as late as frame 9 still gives 9, 14, 19, 24, 29, 34 and 39, which is seven.
    // The bound also keeps the spacing loop below from passing on an empty list.
    ASSERT_GE(shotFrames.size(), 7u);
    for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 5);
}

INSTANTIATE_TEST_SUITE_P(FireAndAutomaticFire, FireRateTest, testing::Bool());

TEST_F(GunTest, AModelStillTurningBackUsesUpTheIntervalWithoutShooting) {
    Arm();
    genericShooter& gun = *guns[0];
    Ready(gun);
    // The gun shoots only from its rest rotation and turns back over several frames, so a 20
    // degree roll is still there when the next step asks for a shot.
    gun.transform().SetLocalEulerAngles({0, 0, 20});
    input().SetButton(VirtualButton::Fire1, true);
    test.Step();
    EXPECT_EQ(gun.currentammo, 20);
    EXPECT_FLOAT_EQ(gun.lastShot, engine::Time::time()) << "the refused call still counts for the interval";
    // Fire stays held throughout, so the shot comes without a new press once the roll is gone.
    EXPECT_TRUE(test.StepUntil([&] { return gun.currentammo < 20; }, 600)) << "it fires once at rest";
}

struct ExchangeCase {
    int loaded, reserve;
    int magazineAfter, reserveAfter;
};

TEST_F(GunTest, TheMagazineIsExchangedAtHalfTheReloadAndItsRoundsAreLost) {
    Arm();
    genericShooter& gun = *guns[0];
    Ready(gun);
    // In the first case 20 rounds leave the reserve of 100 and the 5 still loaded are thrown away;
    // topping up would have left 85. In the second the reserve cannot fill a magazine, so all 5 go
    // in and none remain.
    for (const ExchangeCase& c : {ExchangeCase{5, 100, 20, 80}, ExchangeCase{0, 5, 5, 0}}) {
        SCOPED_TRACE(c.loaded);
        gun.currentammo = c.loaded;
        gun.ammo = c.reserve;
        input().Tap(VirtualButton::Reload);  // an empty magazine reloads by itself as well
        test.Step();
        EXPECT_TRUE(gun.isreloading);
        // The exchange is due 1 s into the 2 s reload. The checks fall at about 0.92 s and 1.12 s,
        // one on each side of it.
        test.StepSeconds(0.9);
        EXPECT_EQ(gun.currentammo, c.loaded);
        test.StepSeconds(0.2);
        EXPECT_EQ(gun.currentammo, c.magazineAfter);
        EXPECT_EQ(gun.ammo, c.reserveAfter);
        // The selector keeps its own record of the reserve by weapon index, and it has to follow
        // the gun's.
        EXPECT_EQ(selector->WeaponsAmmo.at(0), c.reserveAfter);
        // New rounds do not end the reload: aiming stays barred through the second half, until
        // about 2 s have passed.
        EXPECT_FALSE(gun.canaim);
        test.StepSeconds(1.0);
        EXPECT_FALSE(gun.isreloading);
        EXPECT_TRUE(gun.canaim);
    }
}

TEST_F(GunTest, ADryGunClicksWhileFireIsHeldAndNeverReloads) {
    Arm();
    genericShooter& gun = *guns[0];
    Ready(gun);
    // One round and no reserve: the held control spends the round and then, without being
    // released, runs on into the empty clicks.
    gun.currentammo = 1;
    gun.ammo = 0;
    input().SetButton(VirtualButton::Fire1, true);
    test.StepSeconds(0.1);
    EXPECT_EQ(gun.currentammo, 0);
    EXPECT_FALSE(gun.canreload);
    EXPECT_FALSE(gun.canfire);
    EXPECT_EQ(gun.myAudioSource->clip(), gun.emptySound);
    EXPECT_TRUE(gun.myAudioSource->isPlaying());
    test.StepSeconds(0.5);  // longer than the click: it has started again
    EXPECT_TRUE(gun.myAudioSource->isPlaying());
    input().SetButton(VirtualButton::Fire1, false);
    // A click already begun may play out, so the silence is checked half a second after the
    // release.
    test.StepSeconds(0.5);
    EXPECT_FALSE(gun.myAudioSource->isPlaying());
    test.StepSeconds(gun.ReloadTime);
    EXPECT_EQ(gun.currentammo, 0) << "no round ever comes back";
    EXPECT_FALSE(gun.canreload);
}

// The loaded count is the one before the shot; the indicator is judged on what is left after it.
struct LowAmmoCase {
    int magazine, loaded;
    bool shown;
};

TEST_F(GunTest, TheLowAmmoIndicatorShowsFromHalfAMagazine) {
    Arm();
    genericShooter& gun = *guns[0];
    Ready(gun);
    // From 11 of 20 the shot leaves 10, exactly half, and the indicator shows; from 12 it leaves
    // 11 and it does not. For the odd size 7, half is 3.5: 3 left shows it, 4 left does not.
    for (const LowAmmoCase& c : {LowAmmoCase{20, 11, true}, LowAmmoCase{20, 12, false},
                                 LowAmmoCase{7, 4, true}, LowAmmoCase{7, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.magazine << " loaded " << c.loaded);
        // Hidden before each case, so that a true left by the case before cannot pass for this
        // one.
        controller->lowAmmoTM->SetActive(false);
        gun.clipSize = c.magazine;
        gun.currentammo = c.loaded;
        // Outlasts the interval since the last shot; otherwise the one-frame press in ShootOnce
        // could be refused.
        test.StepSeconds(gun.fireRate + 0.05);
        ShootOnce();
        ASSERT_EQ(gun.currentammo, c.loaded - 1);
        EXPECT_EQ(controller->lowAmmoTM->activeSelf(), c.shown);
    }
}

TEST_F(GunTest, AGunSwitchedToIsReadyAtOnceAndCostsAMagazineHalfAReloadLater) {
    Arm({20, 20});
    genericShooter& gun = *guns[1];
    Ready(*guns[0]);
    for (int loaded : {12, 20}) {
        SCOPED_TRACE(loaded);
        selector->SwitchWeaponWithIndex(1);
        ASSERT_TRUE(Shown(gun));
        test.Step(2);  // started: its magazine size is fixed
        selector->SwitchWeaponWithIndex(0);
        ASSERT_TRUE(Shown(*guns[0]));
        // Written while the gun is put away, after its size was fixed at 20, so the next showing
        // starts from a known count. A count of 12 is a part magazine, not a smaller one.
        gun.currentammo = loaded;
        gun.ammo = 100;
        selector->SwitchWeaponWithIndex(1);
        ASSERT_TRUE(Shown(gun));
        test.Step();
        EXPECT_TRUE(gun.canfire);
        EXPECT_TRUE(gun.canaim);
        EXPECT_FALSE(gun.isreloading);
        EXPECT_EQ(gun.currentammo, loaded);
        // Together with the step above, this passes the halfway point of the 2 s reload. Whether
        // 12 or 20 rounds were loaded, they are dropped and 20 come from the reserve, 100 to 80.
        test.StepSeconds(1.0);
        EXPECT_EQ(gun.currentammo, 20);
        EXPECT_EQ(gun.ammo, 80) << "even a full magazine is exchanged";
        // Puts the first gun back in the hands, where the next pass of the loop expects it.
        selector->SwitchWeaponWithIndex(0);
        ASSERT_TRUE(Shown(*guns[0]));
    }
}

TEST_F(GunTest, SwitchingAwayMidReloadLeavesTheMagazineAsItWas) {
    Arm({20, 20});
    genericShooter& gun = *guns[0];
    Ready(gun);
    gun.currentammo = 5;
    // Read here rather than assumed to be 100, since the exchange during Ready has already drawn
    // on it.
    const int reserve = gun.ammo;
    input().Tap(VirtualButton::Reload);
    // A quarter of the reload, well before the exchange at 1 s, so the switch interrupts it with
    // the old rounds still in.
    test.StepSeconds(0.5);
    ASSERT_TRUE(gun.isreloading);
    selector->SwitchWeaponWithIndex(1);
    test.Step();
    EXPECT_FALSE(gun.gameObject().activeInHierarchy()) << "the old weapon goes at once";
    ASSERT_TRUE(Shown(*guns[1]));
    selector->SwitchWeaponWithIndex(0);
    ASSERT_TRUE(Shown(gun));
    test.Step();
    EXPECT_FALSE(gun.isreloading);
    EXPECT_TRUE(gun.canfire);
    // Longer than a whole 2 s reload, so an exchange that was merely delayed would show up too.
    test.StepSeconds(2.5);
    EXPECT_EQ(gun.currentammo, 5) << "no exchange: the reload stopped with the weapon";
    EXPECT_EQ(gun.ammo, reserve);
}

TEST_F(GunTest, AGrenadeWithinASecondOfTheLastIsIgnored) {
    Arm();
    genericShooter& gun = *guns[0];
    Ready(gun);
    input().Tap(VirtualButton::ThrowGrenade);
    test.Step(2);
    const float thrown = selector->lastGrenade;
    EXPECT_GT(thrown, 0);
    EXPECT_TRUE(gun.retract);
    // The second tap comes about half a second after the first, inside the one-second limit. An
    // unchanged lastGrenade is the proof that it was ignored.
    test.StepSeconds(0.5);
    input().Tap(VirtualButton::ThrowGrenade);
    test.Step(2);
    EXPECT_FLOAT_EQ(selector->lastGrenade, thrown);
    test.StepSeconds(1.0);
    EXPECT_FALSE(gun.retract);
    EXPECT_TRUE(gun.canfire);
}

TEST_F(GunTest, TheHealthKitControlWaitsForAWound) {
    Arm();
    genericShooter& gun = *guns[0];
    auto& arm = engine::GameObject::Create("HealthKitArm", &camera->transform());
    auto clip = std::make_shared<engine::AnimationClip>("UseKit");
    clip->SetLength(0.8f);
    arm.AddComponent<engine::Animation>().AddClip(clip);
    arm.SetActive(false);
    gun.meleeweapon = &arm;
    Ready(gun);
    input().Tap(VirtualButton::Melee);
    test.Step(2);
    EXPECT_FALSE(arm.activeSelf());
    controller->hitpoints = 500;
    input().Tap(VirtualButton::Melee);
    test.Step(2);
    EXPECT_TRUE(arm.activeSelf());
    EXPECT_TRUE(gun.retract);
    // The two steps since the tap count as well, which carries the total just past the clip's 0.8
    // s.
    test.StepSeconds(0.8);
    EXPECT_FALSE(arm.activeSelf()) << "put away after the arm's clip";
    EXPECT_FALSE(gun.retract);
}

TEST_F(GunTest, AReloadOfAPartMagazineCallsForTheReloadLineAndSoundOffSilencesTheGun) {
    Arm();
    genericShooter& gun = *guns[0];
    gun.fireSound = vask::test::Tone("bang");
    gun.reloadSound = vask::test::Tone("clack");
    gun.fireAudioSource = &gun.gameObject().AddComponent<engine::AudioSource>();
    Ready(gun);
    struct Case {
        int loaded;
        bool soundOn;
        int reloadLines, reloadSounds;
    };
    // A full magazine makes the reload sound but calls no line, a part magazine does both, and
    // with the sound off neither is heard.
    for (const Case c : {Case{20, true, 0, 1}, Case{5, true, 1, 1}, Case{5, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.loaded << " loaded, sound " << c.soundOn);
        sound->isSound = c.soundOn;
        gun.currentammo = c.loaded;
        audio->heard.clear();
        gun.reload();
        test.StepSeconds(gun.ReloadTime + 0.1);
        EXPECT_EQ(audio->Count("reload"), c.reloadLines);
        EXPECT_EQ(audio->Count("clack"), c.reloadSounds);
    }
    for (const bool soundOn : {true, false}) {
        sound->isSound = soundOn;
        audio->heard.clear();
        test.StepSeconds(1);
        ShootOnce();
        EXPECT_EQ(audio->Count("bang"), soundOn ? 1 : 0);
    }
}

struct PoseCase {
    bool aim, run;
    glm::vec3 place;
    bool turned;  ///< swung away from straight ahead
};

class GunPoseTest : public GunTest, public testing::WithParamInterface<PoseCase> {
public:
    // Public because the list of cases at the end of the namespace reads these places from outside
    // the class.
    static constexpr glm::vec3 kHip{0.13f, -0.12f, 0.34f}, kAim{0, -0.06f, 0.4f}, kRun{0.11f, -0.14f, 0.34f};

protected:
    /// The poses, and a model child for the sprint look to turn.
    static engine::Transform& Place(genericShooter& gun) {
        gun.normalposition = kHip;
        gun.aimposition = kAim;
        gun.runposition = kRun;
        gun.runrotation = {10, -25, 10};
        // The sprint turns this child and leaves the gun's own rotation alone. Since a gun has to
        // be at rest to shoot, that split lets a sprinting player fire at once.
        gun.model = &engine::GameObject::Create("Model", &gun.transform());
        return gun.model->transform();
    }
    static bool Straight(const engine::Transform& t) {
        // The dot product with the identity is the cosine of half the angle, so 0.9999 allows a
        // turn of about 1.6 degrees.
        return glm::dot(t.localRotation(), glm::quat(1, 0, 0, 0)) > 0.9999f;
    }
};

TEST_P(GunPoseTest, TheModelFollowsTheAimAndRunControls) {
    const PoseCase c = GetParam();
    Arm();
    genericShooter& gun = *guns[0];
    const engine::Transform& model = Place(gun);
    Ready(gun);
    input().SetButton(VirtualButton::Aim, c.aim);
    input().SetButton(VirtualButton::Run1, c.run);
    test.StepSeconds(2);
    EXPECT_LT(glm::distance(gun.transform().localPosition(), c.place), 1e-4f);
    EXPECT_EQ(!Straight(model), c.turned) << "the model swings away in a sprint";
    EXPECT_TRUE(Straight(gun.transform())) << "the gun itself stays ready to shoot";
    EXPECT_EQ(gun.canfire, !c.run) << "a sprinting gun holds its fire";
    // Letting go of every control brings it back to the hip, straight ahead.
    input().SetButton(VirtualButton::Aim, false);
    input().SetButton(VirtualButton::Run1, false);
    test.StepSeconds(4);
    EXPECT_LT(glm::distance(gun.transform().localPosition(), kHip), 1e-4f);
    EXPECT_TRUE(Straight(model));
}

// A player who sprints into a fight shoots the moment they pull the trigger, still running.
TEST_F(GunPoseTest, TheFirstShotOutOfASprintLeavesOnTheNextFrame) {
    Arm();
    genericShooter& gun = *guns[0];
    const engine::Transform& model = Place(gun);
    Ready(gun);
    input().SetButton(VirtualButton::Run1, true);
    test.StepSeconds(2);
    ASSERT_FALSE(Straight(model));
    const int loaded = gun.currentammo;
    input().SetButton(VirtualButton::Fire1, true);
    // A single frame, with Run1 still held: the round has to leave before the model has swung
    // back.
    test.Step();
    EXPECT_EQ(gun.currentammo, loaded - 1);
    EXPECT_FALSE(Straight(model)) << "the gun swings up with the shot, it does not jump";
}

// Sprinting wins over aiming: the aim needs the player not to run.
INSTANTIATE_TEST_SUITE_P(Stances, GunPoseTest,
                         testing::Values(PoseCase{false, false, GunPoseTest::kHip, false},
                                         PoseCase{true, false, GunPoseTest::kAim, false},
                                         PoseCase{false, true, GunPoseTest::kRun, true},
                                         PoseCase{true, true, GunPoseTest::kRun, true}));

}  // namespace

namespace {

// A reload begun on the run plays on to its end when the player stops running: cut short, it
// would leave the model rolled over out of sight.
TEST_F(GunPoseTest, AReloadBegunOnTheRunIsNotCutShortByStopping) {
    test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());
    Arm({20});
    genericShooter& gun = *guns[0];
    Place(gun);
    // This local hides the fixture's member of the same name, so in this test the name means the
    // animation graph and not the player.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle");
    controller->AddParameter("Idle", engine::ParameterType::Trigger);
    controller->AddAnyStateTransition("Idle").When("Idle");
    controller->AddParameter("Reload", engine::ParameterType::Trigger);
    auto clip = std::make_shared<engine::AnimationClip>("Reload");
    // Both keys hold the model at zero, so the clip moves nothing; it only gives the Reload state
    // a length of 2 s, the same as the gun's ReloadTime.
    clip->Position("Model", {{0, glm::vec3(0)}, {2, glm::vec3(0)}});
    controller->AddState("Reload", clip).AddTransition("Idle").WithExitTime(1);
    controller->AddAnyStateTransition("Reload").When("Reload");
    gun.GunAnim = &gun.gameObject().AddComponent<engine::Animator>(controller);
    Ready(gun);
    input().SetButton(VirtualButton::Run1, true);
    test.StepSeconds(1);
    gun.currentammo = 5;
    input().Tap(VirtualButton::Reload);
    test.StepSeconds(0.3);
    ASSERT_TRUE(gun.isreloading);
    input().SetButton(VirtualButton::Run1, false);
    // About 0.6 s into the 2 s clip and 0.3 s after the run ended: a state cut short by stopping
    // would already have been left.
    test.StepSeconds(0.3);
    EXPECT_TRUE(gun.GunAnim->IsInState("Reload"));
    test.StepSeconds(2);
    EXPECT_TRUE(gun.GunAnim->IsInState("Idle")) << "and settles once it is done";
}

}  // namespace
