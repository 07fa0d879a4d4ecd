/*
 * Runs one or two playbacks of a shared controller's states each frame and mixes their clips into
 * one pose. Advance steps the current state, and the next one while a blend runs, firing clip
 * events on the way; only outside a blend does it look for a transition, and it samples last.
 * Parameters of every type are kept as floats by name, written by the setters, tested by Holds
 * and, for triggers, cleared by Take. The playbacks point at states owned by the controller, so a
 * change of controller must reset them, which Rebind does.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PoseBlend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Critically damped approach to `target` (the classic game "smooth damp"), clamped so it never
// overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). Going from 0 toward 10 at rest, with smoothTime 0.1 and deltaTime
    // 0.02, omega is 20, x is 0.4 and decay about 0.67; the output is about 0.62 and the velocity
    // about 54, so the next step is larger.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    const float output = target + (change + temp) * decay;
    // The two sides agree when the output has passed the target, from below or above; the velocity
    // goes too, as it would carry the value further.
    if ((target > current) == (output > target)) {
        velocity = 0;
        return target;
    }
    return output;
}

// A state without a clip counts as one second long, so exit times still mean something.
float PlayLength(const AnimatorState& state) {
    return state.length() > 0 ? state.length() : 1;
}

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The result is not used: errors are logged and the controller runs anyway, since a condition
    // on a missing parameter does not hold and a missing destination is not entered.
    if (controller_) controller_->Validate();
    // Must follow the swap, as `current_` and `next_` still point into the old controller's
    // states.
    Rebind();
}

void Animator::Rebind() {
    values_.clear();
    current_ = next_ = {};
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_[p.name] = {p.type, p.defaultValue};
    current_.state = controller_->defaultState();
}

void Animator::OnEnable() {
    Rebind();
    AnimatedComponent::OnEnable();
}

const Animator::Value* Animator::Find(std::string_view name, ParameterType type) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        Log::ErrorF("Animator on '", gameObject().name, "' has no parameter '", name, "'");
        return nullptr;
    }
    if (it->second.type != type) {
        Log::ErrorF("Animator parameter '", name, "' is a ", TypeName(it->second.type), ", not a ",
                    TypeName(type));
        return nullptr;
    }
    return &it->second;
}

Animator::Value* Animator::Find(std::string_view name, ParameterType type) {
    // Casting const away is valid because this overload runs on a non-const Animator.
    return const_cast<Value*>(std::as_const(*this).Find(name, type));
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, ParameterType::Trigger)) v->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, ParameterType::Trigger)) v->value = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, ParameterType::Bool)) v->value = value ? 1 : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, ParameterType::Int)) v->value = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) {
    SetFloat(name, value, 0, 0);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Value* v = Find(name, ParameterType::Float);
    if (!v) return;
    if (dampTime <= 0) {
        v->value = value;
        // Otherwise a later damped call would start with the speed left by an earlier one.
        v->velocity = 0;
        return;
    }
    v->value = SmoothDamp(v->value, value, v->velocity, dampTime, deltaTime);
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Bool);
    return v && v->value != 0;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Int);
    return v ? static_cast<int>(v->value) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Float);
    return v ? v->value : 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Log::ErrorF("Animator on '", gameObject().name, "' has no state '", stateName, "'");
        return;
    }
    const float time = normalizedTime * PlayLength(*state);
    // Step measures from this time, so events before the starting point do not fire: a share of
    // 0.5 in a 2 second clip starts at 1 second.
    current_ = {state, time, time};
    next_ = {};
}

std::string_view Animator::GetCurrentStateName() const {
    return current_.state ? std::string_view(current_.state->name) : std::string_view();
}

float Animator::normalizedTime() const {
    return current_.state ? current_.time / PlayLength(*current_.state) : 0;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    auto it = values_.find(condition.parameter);
    // Looks the name up directly because Find would log an error at every test.
    if (it == values_.end()) return false;
    const float v = it->second.value;
    switch (condition.mode) {
        case ConditionMode::If:
            return v != 0;
        case ConditionMode::IfNot:
            return v == 0;
        case ConditionMode::Greater:
            return v > condition.threshold;
        case ConditionMode::Less:
            return v < condition.threshold;
        case ConditionMode::Equals:
            return v == condition.threshold;
        case ConditionMode::NotEqual:
            return v != condition.threshold;
    }
    return false;
}

bool Animator::CanTake(const AnimatorTransition& transition, bool fromAnyState) const {
    const AnimatorState& state = *current_.state;
    if (fromAnyState && !transition.canTransitionToSelf && state.name == transition.destination) return false;
    if (transition.hasExitTime) {
        // Both times are counted in plays of the clip. With exit 0.9, a looping state going from
        // 1.85 to 1.95 passes it, as floor(1.05) = 1 exceeds floor(0.95) = 0. The `now >= exit`
        // test matters for later exits: with exit 2.5, going from 0.4 to 0.6 also raises the
        // floor, from -3 to -2.
        const float now = current_.time / PlayLength(state), before = current_.previous / PlayLength(state);
        const float exit = transition.exitTime;
        // A looping state passes its exit time once per loop; one that plays once stays past it.
        const bool reached =
            state.loops() ? now >= exit && std::floor(now - exit) > std::floor(before - exit) : now >= exit;
        if (!reached) return false;
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

void Animator::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions)
        if (auto it = values_.find(c.parameter);
            it != values_.end() && it->second.type == ParameterType::Trigger)
            it->second.value = 0;  // a trigger is used up by the transition it fires
    // Triggers are spent before this lookup, so a missing destination uses them up as well.
    const AnimatorState* destination = controller_->FindState(transition.destination);
    if (!destination) return;  // reported when the controller was set
    if (transition.duration <= 0) {
        current_ = {destination};
        return;
    }
    // `current_` keeps playing under the blend. The duration is above 0 here, which Sample relies
    // on when it divides by it.
    next_ = {destination};
    blendTime_ = 0;
    blendDuration_ = transition.duration;
}

// Any-state transitions come before the state's own, each list in the order added. The first that
// can be taken ends the search, so a frame takes at most one.
void Animator::TryTransitions() {
    for (const AnimatorTransition& t : controller_->anyStateTransitions())
        if (CanTake(t, true)) return Take(t);
    for (const AnimatorTransition& t : current_.state->transitions)
        if (CanTake(t, false)) return Take(t);
}

void Animator::Step(Playback& playback, float seconds) {
    playback.previous = playback.time;
    // Left unwrapped, so that FireEvents can tell loops apart and exit times can lie past 1.
    playback.time += seconds * playback.state->speed;
    if (const AnimationClip* clip = playback.state->clip.get())
        clip->FireEvents(playback.previous, playback.time, clip->wrapMode(), gameObject());
}

void Animator::FinishBlend(float seconds) {
    blendTime_ += seconds;
    if (blendTime_ < blendDuration_) return;
    // The new state keeps the time it gained during the blend, so its clip does not jump.
    current_ = next_;
    next_ = {};
}

void Animator::Sample() {
    // 0.1 seconds into a 0.4 second blend gives 0.25: the state being left weighs 0.75 and the new
    // one 0.25.
    const float blend = next_.state ? blendTime_ / blendDuration_ : 0;
    for (auto [playback, weight] : {std::pair{&current_, 1 - blend}, std::pair{&next_, blend}}) {
        const AnimationClip* clip = playback->state ? playback->state->clip.get() : nullptr;
        if (clip && weight > 0)
            clip->Sample(transform(), clip->LocalTime(playback->time, clip->wrapMode()), weight, pose_);
    }
    pose_.Apply();
}

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    const float seconds =
        (updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime) * speed;
    // A frame without time also skips sampling, so the pose is not written.
    if (!current_.state || seconds <= 0) return;
    Step(current_, seconds);
    // An event may have switched the state or the controller.
    if (next_.state) {
        Step(next_, seconds);
        // Tested again because an event sent by the step above may have called Play, which drops
        // the blend.
        if (next_.state) FinishBlend(seconds);
    } else if (current_.state) {
        TryTransitions();
    }
    // A transition taken this frame shows at once: without a duration the new state is sampled at
    // time 0, with one the blend starts at weight 0.
    if (current_.state) Sample();
}

}  // namespace engine
