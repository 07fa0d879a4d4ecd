// The dressing behaviours that take part in play: the one death shimmer of a scene and the
// per-frame turner of fans, radars and traffic.
#include <gtest/gtest.h>

#include "Staged.h"
#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "game/cutscenes/TrafficVehicleRotatorScript.h"
#include "game/cutscenes/distortion_effect.h"

using engine::GameObject;
using vask::test::Staged;
using vask::test::TestEngine;

namespace {

// Covers two independent behaviours. The shimmer keeps one shared Instance, which PlayAt moves and
// shows, and a later copy removes its own component. The turner adds a fixed rotation on each
// frame. This helper stages an object with the shimmer and hands back the component.
distortion_effect& Distortion(const char* name, GameObject& effect) {
    distortion_effect* made = nullptr;
    Staged(name, [&](GameObject& root) {
        made = &root.AddComponent<distortion_effect>();
        made->Effect = &effect;
    });
    return *made;
}

}  // namespace

TEST(distortion_effect, ASecondCopyRemovesItselfAndARepeatedCallEndsThreeSecondsAfterTheFirst) {
    TestEngine test;
    GameObject& effect = GameObject::Create("Effect");
    effect.SetActive(false);
    distortion_effect& first = Distortion("First", effect);
    GameObject& other = GameObject::Create("OtherEffect");
    // The returned reference is dropped on purpose: the component removes itself, while its game
    // object stays and can still be found by name.
    Distortion("Second", other);
    test.Step();
    EXPECT_EQ(distortion_effect::Instance, &first);
    EXPECT_EQ(GameObject::Find("Second")->GetComponent<distortion_effect>(), nullptr) << "the copy is gone";

    distortion_effect::PlayAt({3, 1.2f, 4});
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(first.transform().position(), glm::vec3(3, 1.2f, 4)) << "it moves to the fallen bot";
    test.StepSeconds(1);
    // Calls come at 0 s and 1 s. The effect still shows at 2.9 s and is gone at 3.1 s, so the
    // second call does not extend it.
    first.playEffect();  // a second death while it shows
    test.StepSeconds(1.9);
    EXPECT_TRUE(effect.activeSelf());
    test.StepSeconds(0.2);
    EXPECT_FALSE(effect.activeSelf()) << "the first call's stop ends it at 3 s";
    // Passes 4 s, when the second call's own three seconds run out, to show that nothing turns the
    // effect back on.
    test.StepSeconds(1);
    EXPECT_FALSE(effect.activeSelf());
}

TEST(TrafficVehicleRotatorScript, TurnsByItsRotationEveryFrameSoFasterAtHigherFrameRates) {
    for (const int fps : {30, 60}) {
        // The frame length is the only thing that differs: a turn of 0.5 per frame makes 15 in a
        // second at 30 frames and 30 at 60.
        TestEngine test(1.0 / fps);
        GameObject& fan = GameObject::Create("Fan");
        auto& turner = fan.AddComponent<TrafficVehicleRotatorScript>();
        turner.rotations = {0, 0.5f, 0};
        test.Step();  // it starts turning on its first frame
        // Read after the starting frame, so exactly fps frames of turning lie between the two
        // readings.
        const float before = fan.transform().eulerAngles().y;
        test.Step(fps);  // one second
        EXPECT_NEAR(fan.transform().eulerAngles().y - before, 0.5f * fps, 1e-3f) << fps << " frames a second";
        turner.isRotate = false;
        test.Step(10);
        EXPECT_NEAR(fan.transform().eulerAngles().y - before, 0.5f * fps, 1e-3f) << "stopped";
    }
}
