#pragma once
// The state machine an Animator runs, built in code and shared by every Animator that uses it:
// parameters with defaults, states playing clips, transitions between states (and from any state)
// taken when their conditions hold, optionally only once the state has played to an exit time,
// blending over a duration.
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Fire", ParameterType::Trigger);
//   c->AddState("Idle", idleClip);
//   c->AddState("Fire", fireClip).AddTransition("Idle").WithExitTime(1).WithDuration(0.1f);
//   c->AddAnyStateTransition("Fire").When("Fire");
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

enum class ConditionMode {
    If,        ///< a bool is true, or a trigger is set
    IfNot,     ///< a bool is false
    Greater,   ///< a float or int is above the threshold
    Less,      ///< a float or int is below the threshold
    Equals,    ///< an int equals the threshold
    NotEqual,  ///< an int differs from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode;
    float threshold;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions{};  ///< all must hold
    bool hasExitTime = false;
    float exitTime = 1;               ///< share of the source clip played (1: its end)
    float duration = 0;               ///< blend seconds
    bool canTransitionToSelf = true;  ///< for any-state transitions: may restart the state it is in

    AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If,
                             float threshold = 0);
    AnimatorTransition& WithExitTime(float normalizedTime);
    AnimatorTransition& WithDuration(float seconds);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip{};  ///< may be null: the state holds the pose
    float speed = 1;
    std::vector<AnimatorTransition> transitions{};  ///< tried in order

    AnimatorTransition& AddTransition(std::string destination);
    float length() const { return clip ? clip->length() : 0; }
    bool loops() const {
        return clip && (clip->wrapMode() == WrapMode::Loop || clip->wrapMode() == WrapMode::PingPong);
    }
};

struct AnimatorParameter {
    std::string name;
    ParameterType type;
    float defaultValue;  ///< bools and triggers: 0 or 1
};

class AnimatorController {
public:
    void AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    /// The first state added is the default state.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    void SetDefaultState(std::string_view name);

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorState* defaultState() const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

    /// Log one error for every transition that names a missing state or parameter; true when none.
    bool Validate() const;

private:
    bool ValidateTransition(std::string_view from, const AnimatorTransition& transition) const;

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;  // deque: references handed out stay valid as states are added
    std::vector<AnimatorTransition> anyState_;
    std::string defaultState_;
};

}  // namespace engine
