#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, takes the transitions
// whose conditions hold, blends clips while a transition runs, and sends the clips' events to its
// object. Enabling it (again) starts over from the default state with default parameter values.
//   animator.SetTrigger("ExplosionShake");
//   animator.SetFloat("speed", planarSpeed, dampTime, 0.1f);
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBlend.h"
#include "engine/core/Message.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        ///< scaled time: frozen by a time scale of 0
    UnscaledTime,  ///< real time, for menus and result screens shown over a paused game
};

class Animator : public AnimatedComponent {
public:
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    /// Use another controller (checked once), from its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Move the float toward `value`, reaching it in about `dampTime` seconds when set every step
    /// of `deltaTime` seconds, without overshooting.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    /// Jump to a state now (no blend), at a share of its clip.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// The state playing; during a transition, the one being left.
    std::string_view GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const { return GetCurrentStateName() == stateName; }
    bool IsInTransition() const { return next_.state != nullptr; }
    /// Share of the current state's clip played; past 1 once a clip that does not loop has ended.
    float normalizedTime() const;
    /// Default state, default parameter values.
    void Rebind();

    void OnEnable() override;
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Value {
        ParameterType type;
        float value;
        float velocity = 0;  // of a damped float
    };
    struct Playback {
        const AnimatorState* state = nullptr;
        float time = 0;      // seconds played, not wrapped
        float previous = 0;  // the same before this frame's step
    };

    Value* Find(std::string_view name, ParameterType type);
    const Value* Find(std::string_view name, ParameterType type) const;
    void Step(Playback& playback, float seconds);
    bool Holds(const AnimatorCondition& condition) const;
    bool CanTake(const AnimatorTransition& transition, bool fromAnyState) const;
    void TryTransitions();
    void Take(const AnimatorTransition& transition);
    void FinishBlend(float seconds);
    void Sample();

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values_;
    Playback current_;
    Playback next_;  // the state being blended in, while a transition runs
    float blendTime_ = 0;
    float blendDuration_ = 0;
    PoseBlend pose_;
};

}  // namespace engine
