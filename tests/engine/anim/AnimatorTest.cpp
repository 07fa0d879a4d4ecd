/*
 * Builds small state machines as `AnimatorController`s, gives them to `Animator` components and
 * checks the current state, the pose and the events. Control starts in the state added first;
 * parameters, triggers and exit times then move it along transitions as frames run. Clips reach
 * the tests through the x of the "Model" child and through an `EventRecorder` on the animator's
 * own object. With frames of 1/16 s, every time in the checks is an exact number of frames.
 */
#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"

namespace {

using namespace animtest;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterType;
using engine::WrapMode;

class AnimatorTest : public AnimTest {};

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("isWalk", ParameterType::Bool);
    c->AddParameter("weapon", ParameterType::Int, 1);
    c->AddParameter("speed", ParameterType::Float);
    // `When` without a mode asks for the bool to be true; leaving Walk again needs the opposite,
    // `IfNot`.
    c->AddState("Idle").AddTransition("Walk").When("isWalk");
    auto& walk = c->AddState("Walk");
    walk.AddTransition("Idle").When("isWalk", ConditionMode::IfNot);
    // Both conditions must hold. At speed 6 with weapon 2 the bot keeps walking, and changing the
    // weapon to 3 lets it run.
    walk.AddTransition("Run")
        .When("speed", ConditionMode::Greater, 4)
        .When("weapon", ConditionMode::NotEqual, 2);
    c->AddState("Run").AddTransition("Walk").When("speed", ConditionMode::Less, 4);
    auto& animator = engine::GameObject::Create("bot").AddComponent<engine::Animator>(c);

    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    animator.SetBool("isWalk", true);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
    animator.SetInteger("weapon", 2);
    animator.SetFloat("speed", 6);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Walk");  // held back by the weapon
    animator.SetInteger("weapon", 3);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Run"));
    animator.SetFloat("speed", 1);
    animator.SetBool("isWalk", false);
    // The way back takes two transitions, Run to Walk on the speed and then Walk to Idle on the
    // bool, hence two frames.
    Frames(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetInteger("weapon"), 3);
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionAndWaitsUntilUsed) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Fire", ParameterType::Trigger);
    c->AddState("Ready").AddTransition("Fire").When("Fire");
    // The way back waits for the same trigger, so one that was not used up by the first transition
    // would send the gun straight back to Ready.
    c->AddState("Fire").AddTransition("Ready").When("Fire");
    c->AddState("Reload");
    auto& gun = engine::GameObject::Create("gun").AddComponent<engine::Animator>(c);

    gun.SetTrigger("Fire");
    Frames(1);
    EXPECT_EQ(gun.GetCurrentStateName(), "Fire");
    Frames(1);
    EXPECT_EQ(gun.GetCurrentStateName(), "Fire");  // not bounced back by the same trigger

    gun.Play("Reload");
    gun.SetTrigger("Fire");  // nothing leaves Reload on it: it stays set
    Frames(2);
    // The trigger set during Reload is still waiting, and the first frame in Ready uses it.
    gun.Play("Ready");
    Frames(1);
    EXPECT_EQ(gun.GetCurrentStateName(), "Fire");

    gun.SetTrigger("Fire");
    // Withdrawn before a frame could use it; otherwise the gun would leave Fire for Ready.
    gun.ResetTrigger("Fire");
    Frames(2);
    EXPECT_EQ(gun.GetCurrentStateName(), "Fire");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipThenBlendsIntoTheNextState) {
    auto c = std::make_shared<AnimatorController>();
    // Exit time counts in clip lengths, so 1 is the clip's end at 0.5 s, or frame 8. The blend's
    // duration is in seconds: 0.25 s is 4 frames.
    c->AddState("Recoil", Slide("Recoil", 0, 1, 0.5f, WrapMode::Once))
        .AddTransition("Idle")
        .WithExitTime(1)
        .WithDuration(0.25f);
    c->AddState("Idle", Slide("Idle", 0, 0, 1, WrapMode::Loop));
    auto& rig = Rig("gun");
    auto& animator = rig.AddComponent<engine::Animator>(c);

    Frames(4);
    EXPECT_FLOAT_EQ(ModelX(rig), 0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    Frames(4);  // 0.5 s: the clip has ended and the blend begins
    EXPECT_TRUE(animator.IsInTransition());
    Frames(2);  // half way through the blend: between the recoil's end and idle
    // Half of the recoil's final 1 plus half of idle's 0. The state being left stays the current
    // one until the blend is complete.
    EXPECT_FLOAT_EQ(ModelX(rig), 0.5f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Recoil");
    Frames(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(ModelX(rig), 0);
}

TEST_F(AnimatorTest, LoopingStateLeavesOnlyWhenItPassesItsExitTime) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("halt", ParameterType::Bool);
    // The exit point is half way through each 1 s loop, at 0.5 s, 1.5 s and so on, and the bool
    // must be true when the animation passes it.
    c->AddState("Walk", Slide("Walk", 0, 1, 1, WrapMode::Loop))
        .AddTransition("Stop")
        .WithExitTime(0.5f)
        .When("halt");
    c->AddState("Stop");
    auto& rig = Rig("walker");
    auto& animator = rig.AddComponent<engine::Animator>(c);
    Frames(12);
    // Set at 0.75 s, after the exit point at 0.5 s. Frame 23, at 1.4375 s, must therefore still be
    // walking, and frame 24 leaves.
    animator.SetBool("halt", true);  // just after this loop's exit point
    Frames(11);
    EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
    Frames(1);  // 1.5 s: the next loop's exit point
    EXPECT_EQ(animator.GetCurrentStateName(), "Stop");
}

TEST_F(AnimatorTest, DampedFloatConvergesWithoutOvershoot) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("speed", ParameterType::Float);
    auto& animator = engine::GameObject::Create("player").AddComponent<engine::Animator>(c);
    float last = 0;
    for (int step = 0; step < 30; ++step) {  // 3 s of steps of 0.1 s with a damping time of 0.5 s
        // The time step is passed in, so the value moves on with each call and no frame needs to
        // run. It must rise towards 5 without ever passing it.
        animator.SetFloat("speed", 5, 0.5f, 0.1f);
        const float now = animator.GetFloat("speed");
        EXPECT_GE(now, last);
        EXPECT_LE(now, 5);
        last = now;
        if (step == 4) {
            EXPECT_GT(now, 2.5f);  // well on its way after one damping time
        }
    }
    EXPECT_NEAR(last, 5, 0.01f);
    // A damping time of zero sets the value at once.
    animator.SetFloat("speed", 1, 0, 0.1f);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1);
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassAtTheirTime) {
    auto loop = Slide("Walk", 0, 1, 1, WrapMode::Loop);
    // An event at 0 belongs to the start of every pass, so the wrap from one loop to the next must
    // fire it again.
    loop->Event(0, "Hit").Event(0.5f, "Done");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", loop);
    auto& rig = Rig("walker");
    auto& recorder = rig.AddComponent<EventRecorder>();
    rig.AddComponent<engine::Animator>(c);

    Frames(36);  // 2.25 s
    // The first "Hit" is heard at 0.0625 because the first frame to run ends there; later ones
    // fall exactly on frame ends. The next "Done" would come at 2.5 s, after the 2.25 s played.
    const std::vector<Heard> expected = {
        {"Hit", 0.0625f}, {"Done", 0.5f}, {"Hit", 1}, {"Done", 1.5f}, {"Hit", 2}};
    EXPECT_EQ(recorder.heard, expected);
}

TEST_F(AnimatorTest, EventOfAClipPlayedOnceFiresOnceAtItsEnd) {
    auto once = Slide("Die", 0, 1, 0.5f, WrapMode::Once);
    once->Event(0.5f, "Done");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Die", once);
    auto& rig = Rig("bot");
    auto& recorder = rig.AddComponent<EventRecorder>();
    auto& animator = rig.AddComponent<engine::Animator>(c);

    Frames(20);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{"Done", 0.5f}}));
    // 20 frames are 1.25 s, or 2.5 lengths of this clip. The normalized time counts on past 1
    // while the pose holds the last frame and the event does not repeat.
    EXPECT_GT(animator.normalizedTime(), 1);
    EXPECT_FLOAT_EQ(ModelX(rig), 1);
}

TEST_F(AnimatorTest, UnscaledAnimatorKeepsPlayingWhileTheGameIsPaused) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Show", Slide("Show", 0, 1, 1, WrapMode::Once));
    auto& menu = Rig("menu");
    auto& game = Rig("game");
    // Both animators share one controller but keep their own time, so one can run while the other
    // stands still.
    menu.AddComponent<engine::Animator>(c).updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    game.AddComponent<engine::Animator>(c).speed = 2;
    Frames(4);
    EXPECT_FLOAT_EQ(ModelX(menu), 0.25f);
    // At double speed, 0.25 s of frames plays 0.5 s of the clip.
    EXPECT_FLOAT_EQ(ModelX(game), 0.5f);
    engine::Time::SetTimeScale(0);
    // The menu gains another 0.25 s from unscaled time, while the game's animator gets no time at
    // all and holds its pose.
    Frames(4);
    EXPECT_FLOAT_EQ(ModelX(menu), 0.5f);
    EXPECT_FLOAT_EQ(ModelX(game), 0.5f);
}

TEST_F(AnimatorTest, EnablingAgainStartsOverFromTheDefaultState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("isOpen", ParameterType::Bool);
    c->AddState("Closed").AddTransition("Open").When("isOpen");
    c->AddState("Open");
    auto& door = engine::GameObject::Create("door").AddComponent<engine::Animator>(c);
    door.SetBool("isOpen", true);
    Frames(1);
    ASSERT_EQ(door.GetCurrentStateName(), "Open");
    door.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(door.GetCurrentStateName(), "Open");  // a disabled animator does not run
    door.SetEnabled(true);
    // No frame has run since enabling, so the return to the default state is immediate. The bool
    // must be cleared with it, or the next frame would open the door again.
    EXPECT_EQ(door.GetCurrentStateName(), "Closed");
    EXPECT_FALSE(door.GetBool("isOpen"));
}

TEST_F(AnimatorTest, MistakesAreReportedNotFatal) {
    // Capturing starts before the animator exists, because the controller's two mistakes are
    // reported as soon as it is added.
    engine::LogCapture log;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("isHit", ParameterType::Trigger);
    c->AddState("Idle").AddTransition("Hurt").When("isDead");
    auto& animator = engine::GameObject::Create("screen").AddComponent<engine::Animator>(c);
    EXPECT_TRUE(log.ContainsError("missing state 'Hurt'"));
    EXPECT_TRUE(log.ContainsError("missing parameter 'isDead'"));
    animator.SetBool("isHit", true);
    EXPECT_TRUE(log.ContainsError("'isHit' is a trigger, not a bool"));
    animator.SetTrigger("isDeath");
    animator.Play("Dead");
    // Two from the controller, then one each for the bool set on a trigger, the unknown trigger
    // and the unknown state.
    EXPECT_EQ(log.CountErrors(), 5);
    Frames(2);
    // The broken transition is never taken and the failed `Play` changes nothing, so the animator
    // runs on in Idle.
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

}  // namespace
