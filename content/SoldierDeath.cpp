#include "content/SoldierDeath.h"

#include <glm/vec3.hpp>

namespace content {

namespace {

using engine::AnimationClip;
using glm::vec3;

/// Rotation keys of a fall of `degrees` about the feet (negative: backwards): a stagger, then a
/// fall that gathers speed, a small bounce off the ground and the body at rest.
std::vector<engine::Keyframe<vec3>> FallKeys(float degrees, float twist) {
    return {{0, vec3(0)},
            {0.15f, vec3(-0.08f * degrees, 0, 0)},
            {0.35f, vec3(0.25f * degrees, twist * 0.3f, 0)},
            {0.52f, vec3(0.6f * degrees, twist * 0.7f, 0)},
            {0.62f, vec3(degrees, twist, 0)},
            {0.7f, vec3(0.92f * degrees, twist, 0)},
            {0.8f, vec3(degrees, twist, 0)}};
}

/// A fall over `degrees` that ends lying with the body `lift` metres up (half its depth, so the
/// back or the chest rests on the ground instead of sinking into it), `slide` metres along its
/// facing and its knees buckled by `kneeBend` degrees. A soldier shot while crouching straightens
/// up as it goes (hips at `hipAt` on the legs, the upper body back on them). The arms let go of
/// the aim and drop `armsDrop` degrees from it, to lie along the body instead of pointing at the
/// sky or into the ground.
std::shared_ptr<AnimationClip> Fall(const char* name, float degrees, float twist, float lift, float slide,
                                    float kneeBend, float armsDrop, vec3 hipAt) {
    auto clip = std::make_shared<AnimationClip>(name, engine::WrapMode::ClampForever);
    clip->Rotation("Body", FallKeys(degrees, twist))
        .Position("Body", {{0, vec3(0)}, {0.45f, vec3(0, 0, slide * 0.5f)}, {0.62f, vec3(0, lift, slide)}})
        .Position("Body/Legs/Hips", {{0, hipAt}})
        .Position("Body/UpperBody", {{0, vec3(0)}})
        .Rotation("Body/UpperBody/Torso/Chest/Arms", {{0, vec3(0)}, {0.5f, vec3(armsDrop, 0, 0)}},
                  engine::Interpolation::Smooth);
    for (const char* thigh : {"Body/Legs/Hips/ThighL", "Body/Legs/Hips/ThighR"})
        clip->Rotation(thigh, {{0, vec3(0)}, {0.4f, vec3(-kneeBend, 0, 0)}}, engine::Interpolation::Smooth);
    for (const char* shin : {"Body/Legs/Hips/ThighL/ShinL", "Body/Legs/Hips/ThighR/ShinR"})
        clip->Rotation(shin, {{0, vec3(0)}, {0.4f, vec3(kneeBend * 1.5f, 0, 0)}},
                       engine::Interpolation::Smooth);
    return clip;
}

/// A fall taken from whatever the soldier was doing, blended in, so a crouching soldier rises out
/// of its kneel instead of jumping up.
engine::AnimatorTransition& AddDeath(engine::AnimatorController& controller, const char* fall) {
    engine::AnimatorTransition& death = controller.AddAnyStateTransition(fall).WithDuration(0.2f);
    death.canTransitionToSelf = false;
    return death;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> SoldierDeathController(float size, glm::vec3 hipAt) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Alive");
    controller->AddState("Die0", Fall("FallBackwards", -90, 12, 0.16f * size, -0.25f * size, 15, 55, hipAt));
    controller->AddState("Die1", Fall("FallForwards", 90, -20, 0.2f * size, 0.35f * size, 35, 40, hipAt));
    // The pick of a fall ("isDie0" backwards, "isDie1" forwards) turns the other way when there
    // is no room for it.
    for (const char* room : {"roomBehind", "roomAhead"})
        controller->AddParameter(room, engine::ParameterType::Bool, 1);
    struct Turn {
        const char *trigger, *room, *fall, *otherFall;
    };
    for (const Turn& t :
         {Turn{"isDie0", "roomBehind", "Die0", "Die1"}, Turn{"isDie1", "roomAhead", "Die1", "Die0"}}) {
        controller->AddParameter(t.trigger, engine::ParameterType::Trigger);
        AddDeath(*controller, t.fall).When(t.trigger).When(t.room);
        AddDeath(*controller, t.otherFall).When(t.trigger).When(t.room, engine::ConditionMode::IfNot);
    }
    return controller;
}

}  // namespace content
