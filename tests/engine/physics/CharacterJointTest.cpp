// Character joints: a jointed pair holds together through blows and falls, swings only as far as
// its limits, does not collide with itself, and comes apart safely when either side goes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/CharacterJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::CharacterJoint;
using engine::ForceMode;
using engine::Rigidbody;

namespace {

/// A torso-sized box with a head-sized box on top of it, held at the neck when jointed.
class CharacterJointTest : public PhysicsFixture {
protected:
    static constexpr glm::vec3 kNeck{0, -0.2f, 0};  // on the head, just under it
    /// How far a hard blow may stretch a joint for a step: a limb spinning fast drifts off the arc
    /// the solver kept it on within one step.
    static constexpr float kReach = 0.1f;

    struct Pair {
        Rigidbody* torso;
        Rigidbody* head;
        CharacterJoint* joint;  ///< null for a loose pair
        glm::vec3 neckOnTorso;  ///< where the head's neck sat on the torso when built

        /// How far the neck on the head has come from the neck on the torso.
        float NeckGap() const {
            return glm::distance(head->transform().TransformPoint(kNeck),
                                 torso->transform().TransformPoint(neckOnTorso));
        }
        /// Degrees between the head's and the torso's up axes.
        float Bend() const {
            const float cosine = glm::dot(head->transform().up(), torso->transform().up());
            return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        }
        /// Take the present pose as the one the gap is measured from.
        void Rest() {
            neckOnTorso = torso->transform().InverseTransformPoint(head->transform().TransformPoint(kNeck));
        }
    };

    Rigidbody& Part(const std::string& name, const glm::vec3& position, const glm::vec3& size, float mass,
                    bool gravity) {
        auto& body = Box(name, position, size).gameObject().AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetUseGravity(gravity);
        return body;
    }

    Pair Build(bool jointed, const glm::vec3& at, bool gravity = true, float headAbove = 0.45f) {
        Pair pair{&Part("torso", at, {0.5f, 0.5f, 0.3f}, 30, gravity),
                  &Part("head", at + glm::vec3(0, headAbove, 0), glm::vec3(0.3f), 5, gravity), nullptr,
                  glm::vec3(0)};
        pair.Rest();
        if (jointed) pair.joint = &Joint(pair, {});
        return pair;
    }

    static CharacterJoint& Joint(Pair& pair, const engine::JointLimits& limits) {
        auto& joint = pair.head->gameObject().AddComponent<CharacterJoint>();
        joint.SetAnchor(kNeck);
        joint.SetLimits(limits);
        joint.SetConnectedBody(pair.torso);
        return joint;
    }

    /// The largest value `measure` takes over `frames` frames.
    float Most(int frames, const std::function<float()>& measure) {
        float most = 0;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            most = std::max(most, measure());
        }
        return most;
    }
};

TEST_F(CharacterJointTest, AJointedPairHoldsThroughABlowAndAFallWhereALoosePairComesApart) {
    Floor();
    for (const bool jointed : {true, false}) {
        SCOPED_TRACE(jointed ? "jointed" : "loose");
        Pair pair = Build(jointed, {jointed ? 0.0f : 10.0f, 3, 0});
        pair.head->AddForce({60, 40, 0}, ForceMode::Impulse);  // 12 m/s up and sideways
        const float afterBlow = Most(25, [&] { return pair.NeckGap(); });
        const float afterFall = Most(150, [&] { return pair.NeckGap(); });
        EXPECT_LT(pair.torso->transform().position().y, 0.5f) << "the pair is down on the floor";
        if (jointed) {
            EXPECT_LT(afterBlow, kReach);
            EXPECT_LT(afterFall, kReach);
            EXPECT_LT(pair.NeckGap(), 0.01f) << "at rest the joint is whole again";
        } else {
            EXPECT_GT(afterBlow, 0.5f);
        }
    }
}

TEST_F(CharacterJointTest, SwingStopsAtTheLimitAboutEachAxis) {
    struct Case {
        glm::vec3 push;  // on the head, swinging it about the axis square to the push
        float limit;
    };
    // Swing 1 is about the swing axis (x): a push along z. Swing 2 is about z: a push along x.
    const Case cases[] = {{{0, 0, 50}, 60}, {{0, 0, -50}, 60}, {{50, 0, 0}, 15}, {{-50, 0, 0}, 15}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "push " << c.push.x << " " << c.push.z);
        Pair pair = Build(false, {5.0f * i++, 3, 0}, false);
        pair.torso->SetIsKinematic(true);  // held still, so the whole pair cannot tumble
        Joint(pair, {.swing1 = 60, .swing2 = 15, .twist = 20});
        const float most = Most(60, [&] {
            pair.head->AddForce(c.push);  // as hard as gravity, on and on
            return pair.Bend();
        });
        EXPECT_LT(most, c.limit + 5);
        EXPECT_GT(pair.Bend(), c.limit - 5) << "held at the limit";
        EXPECT_LT(pair.NeckGap(), 0.05f);
    }
}

TEST_F(CharacterJointTest, KinematicPartsFollowTheirTransformsAndHoldWhereTheyAreReleased) {
    Floor();
    Pair pair = Build(true, {0, 3, 0});
    for (Rigidbody* body : {pair.torso, pair.head}) body->SetIsKinematic(true);
    Run(5);
    const glm::vec3 moved{0.5f, 4.2f, 0};  // as a crouch or a nod moves a part
    pair.head->transform().SetPosition(moved);
    pair.Rest();
    Run(10);
    EXPECT_EQ(pair.head->transform().position(), moved);
    EXPECT_EQ(pair.torso->transform().position(), glm::vec3(0, 3, 0));

    pair.torso->SetIsKinematic(false);
    EXPECT_LT(Most(50, [&] { return pair.NeckGap(); }), 0.05f) << "the torso hangs from the held head";
    EXPECT_EQ(pair.head->transform().position(), moved);

    pair.head->SetIsKinematic(false);
    pair.Rest();
    pair.head->AddForce({0, 0, 40}, ForceMode::Impulse);
    EXPECT_LT(Most(150, [&] { return pair.NeckGap(); }), kReach);
    EXPECT_LT(pair.head->transform().position().y, 1.2f) << "fallen to the floor";
}

TEST_F(CharacterJointTest, JointedBodiesDoNotCollideWithEachOther) {
    for (const bool jointed : {true, false}) {
        SCOPED_TRACE(jointed ? "jointed" : "loose");
        Pair pair = Build(false, {jointed ? 0.0f : 10.0f, 3, 0}, false, 0.3f);  // the head sunk in
        Run(1);  // they have touched before the joint comes
        if (jointed) Joint(pair, {});
        Run(20);
        const float speed = glm::length(pair.head->velocity() - pair.torso->velocity());
        if (jointed) {
            EXPECT_LT(speed, 0.05f);
        } else {
            EXPECT_GT(speed, 0.3f) << "overlapping loose bodies push apart";
        }
    }
}

TEST_F(CharacterJointTest, EitherSideGoingMidFallLeavesTheOtherFalling) {
    struct Case {
        const char* name;
        std::function<void(Pair&)> remove;
        bool headStays, torsoStays;
    };
    const Case cases[] = {
        {"destroy the head", [](Pair& p) { engine::Destroy(&p.head->gameObject()); }, false, true},
        {"destroy the torso", [](Pair& p) { engine::Destroy(&p.torso->gameObject()); }, true, false},
        {"destroy the torso's body", [](Pair& p) { engine::Destroy(p.torso); }, true, false},
        {"destroy the joint", [](Pair& p) { engine::Destroy(p.joint); }, true, true},
        {"switch the torso off", [](Pair& p) { p.torso->gameObject().SetActive(false); }, true, false},
    };
    Floor();
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair pair = Build(true, {5.0f * i++, 4, 0});
        engine::Ref<Rigidbody> head(pair.head), torso(pair.torso);
        pair.head->AddForce({0, 0, 30}, ForceMode::Impulse);
        Run(10);
        c.remove(pair);
        Run(1);
        ASSERT_EQ(static_cast<bool>(head) && head->isActiveAndEnabled(), c.headStays);
        ASSERT_EQ(static_cast<bool>(torso) && torso->isActiveAndEnabled(), c.torsoStays);
        if (c.headStays) head->AddForce({0, 0, 30}, ForceMode::Impulse);
        Run(100);
        for (Rigidbody* left : {head.get(), torso.get()}) {
            if (!left || !left->isActiveAndEnabled()) continue;
            EXPECT_LT(left->transform().position().y, 0.5f) << left->gameObject().name << " fell on";
        }
        if (c.headStays && c.torsoStays) {
            EXPECT_GT(pair.NeckGap(), 0.5f) << "the pair came apart";
        }
    }
}

}  // namespace
