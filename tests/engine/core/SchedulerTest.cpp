/*
 * Tests delayed calls and coroutines by stepping an engine with small frames and comparing what
 * ran with the time that passed. Calls made by name are counted, while routines leave labels in a
 * list, so their order is checked along with their timing. Step counts are chosen to stop clear of
 * the moment a wait falls due, so rounding in the summed frame times doesn't decide a result.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using engine::GameObject;
using vask::test::TestEngine;

namespace {

// Leaves a trace of what ran. Routines write their labels through this component after a wait, so
// they must not resume once it is destroyed.
class Timed : public engine::Component {
public:
    int fired = 0;
    std::vector<std::string> steps;
    void Fire() { ++fired; }
    // Invoke is given a string, and this entry links it to the method. A name without an entry,
    // such as "Missing", is reported as an error.
    VASK_MESSAGES(engine::Component, engine::Msg("Fire", &Timed::Fire))

    engine::Routine Scaled(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        steps.push_back("scaled");
    }
    engine::Routine Real(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        steps.push_back("real");
    }
    engine::Routine Frames() {
        steps.push_back("f0");
        co_await engine::NextFrame();
        steps.push_back("f1");
        co_await engine::NextFrame();
        steps.push_back("f2");
    }
    engine::Routine Until(const bool& flag) {
        // Parameter and capture are both references, so the routine sees later changes, and the
        // caller's flag must stay alive until the wait ends.
        co_await engine::WaitUntil([&flag] { return flag; });
        steps.push_back("until");
    }
    engine::Routine Outer() {
        // Waits for the inner routine to end, which puts "scaled" before "outer" in the list.
        co_await StartCoroutine(Scaled(0.5f));
        steps.push_back("outer");
    }
};

Timed& MakeTimed() { return GameObject::Create("timed").AddComponent<Timed>(); }

}  // namespace

TEST(Invoke, FiresAfterScaledDelayAndCanBeCancelled) {
    TestEngine t(0.1);
    auto& c = MakeTimed();
    c.Invoke("Fire", 0.5f);
    EXPECT_TRUE(c.IsInvoking("Fire"));
    t.Step(4);
    EXPECT_EQ(c.fired, 0);
    t.Step(2);
    EXPECT_EQ(c.fired, 1);
    EXPECT_FALSE(c.IsInvoking());

    c.InvokeRepeating("Fire", 0.1f, 0.2f);
    t.Step(6);  // fires at 0.1, 0.3, 0.5
    // One call came from the Invoke above and three from the repeat; the next would be due at 0.7
    // s.
    EXPECT_EQ(c.fired, 4);
    c.CancelInvoke("Fire");
    t.Step(10);
    EXPECT_EQ(c.fired, 4);
}

TEST(Invoke, UnknownMethodIsAnErrorAndDestroyedOwnerIsDropped) {
    TestEngine t(0.1);
    auto& c = MakeTimed();
    c.Invoke("Missing", 0.1f);
    EXPECT_TRUE(t.log().ContainsError("no method 'Missing'"));
    c.Invoke("Fire", 0.3f);
    engine::Destroy(&c.gameObject());
    t.Step(10);  // would crash or fire on a dead owner if not dropped
    // The component is gone by now, so the test asks the world instead: a size of zero converts to
    // false.
    EXPECT_FALSE(engine::World::Current().objects().size());
}

TEST(Routines, ScaledWaitsFreezeAtZeroWhileRealWaitsRun) {
    TestEngine t(0.1);
    auto& c = MakeTimed();
    engine::Time::SetTimeScale(0);
    c.StartCoroutine(c.Scaled(0.3f));
    c.StartCoroutine(c.Real(0.3f));
    // 5 s of real time pass but no scaled time, so the scaled wait still has its full 0.3 s to go.
    t.Step(50);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"real"}));
    engine::Time::SetTimeScale(1);
    t.Step(4);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routines, TinyTimeScaleCrawlsInsteadOfFreezing) {
    TestEngine t(0.1);
    t.Step(100000);  // late in a session, where float seconds would swallow tiny steps
    auto& c = MakeTimed();
    engine::Time::SetTimeScale(0.00001f);
    c.StartCoroutine(c.Scaled(0.00005f));  // 5 s of real time at this scale
    // Each frame adds 0.1 * 0.00001 = 0.000001 s, so the wait takes about 50 frames, between the
    // checks at 40 and 60. After 10000 s neighbouring floats are almost 0.001 s apart, and a float
    // clock would not move at all.
    t.Step(40);
    EXPECT_TRUE(c.steps.empty());
    t.Step(20);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"scaled"}));
}

TEST(Routines, FramesConditionsAndNesting) {
    TestEngine t;
    auto& c = MakeTimed();
    bool flag = false;
    c.StartCoroutine(c.Frames());
    c.StartCoroutine(c.Until(flag));
    c.StartCoroutine(c.Outer());
    EXPECT_EQ(c.steps, (std::vector<std::string>{"f0"})) << "a routine runs to its first wait at once";
    t.Step();
    EXPECT_EQ(c.steps.back(), "f1");
    t.Step();
    EXPECT_EQ(c.steps.back(), "f2");
    flag = true;
    t.Step();
    EXPECT_EQ(c.steps.back(), "until");
    t.StepSeconds(0.6);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"f0", "f1", "f2", "until", "scaled", "outer"}));
}

TEST(Routines, StopAndDeactivationEndRoutines) {
    TestEngine t(0.1);
    auto& c = MakeTimed();
    auto handle = c.StartCoroutine(c.Scaled(0.2f));
    c.StopCoroutine(handle);
    c.StartCoroutine(c.Real(0.2f));
    c.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
    t.Step(5);
    // The handle ended one routine and deactivation the other. Switching the object on again
    // brings neither back, though 0.5 s is well past both waits.
    EXPECT_TRUE(c.steps.empty());
    EXPECT_EQ(engine::Engine::Current().scheduler().routineCount(), 0u);

    c.StartCoroutine(c.Scaled(0.2f));
    c.SetEnabled(false);  // disabling the component alone keeps its routines
    t.Step(3);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"scaled"}));

    c.gameObject().SetActive(false);
    // An inactive object can't start a routine: the handle comes back empty and an error is
    // logged.
    EXPECT_FALSE(c.StartCoroutine(c.Scaled(0.1f)));
    EXPECT_TRUE(t.log().ContainsError("inactive"));
}

TEST(Routines, DestroyedComponentEndsItsRoutines) {
    TestEngine t(0.1);
    auto& c = MakeTimed();
    c.StartCoroutine(c.Scaled(0.5f));
    engine::Destroy(&c);
    t.Step(10);
    // The component can't be read after its destruction, so the scheduler's own count is checked.
    EXPECT_EQ(engine::Engine::Current().scheduler().routineCount(), 0u);
}
