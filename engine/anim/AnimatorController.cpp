/*
 * Builds the parameters, states and transitions that an Animator reads, and checks that they fit
 * together. They refer to each other by name, so a transition may be added before the state it
 * leads to, and names are resolved by a linear search when needed. Building checks nothing:
 * Validate does so in one go afterwards, logging problems without changing anything.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

// Counted in plays of the source state's clip: at speed 1, 0.5 of a 2 second clip is reached after
// 1 second.
AnimatorTransition& AnimatorTransition::WithExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::WithDuration(float seconds) {
    duration = seconds;
    return *this;
}

// The reference points into a vector: finish setting up this transition before adding the next one
// to the same state.
AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    return transitions.emplace_back(AnimatorTransition{.destination = std::move(destination)});
}

void AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Must come before `name` is moved into the new state below.
    if (states_.empty()) defaultState_ = name;
    return states_.emplace_back(AnimatorState{.name = std::move(name), .clip = std::move(clip)});
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    return anyState_.emplace_back(AnimatorTransition{.destination = std::move(destination)});
}

void AnimatorController::SetDefaultState(std::string_view name) {
    defaultState_ = name;
}

// With duplicate names the first one added wins. The pointer leads into the deque, so adding more
// states does not invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto it =
        std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

const AnimatorState* AnimatorController::defaultState() const {
    return FindState(defaultState_);
}

bool AnimatorController::ValidateTransition(std::string_view from,
                                            const AnimatorTransition& transition) const {
    bool ok = true;
    if (!FindState(transition.destination)) {
        Log::ErrorF("Animator transition from '", from, "' goes to the missing state '",
                    transition.destination, "'");
        ok = false;
    }
    for (const AnimatorCondition& c : transition.conditions) {
        if (FindParameter(c.parameter)) continue;
        Log::ErrorF("Animator transition from '", from, "' tests the missing parameter '", c.parameter, "'");
        ok = false;
    }
    return ok;
}

bool AnimatorController::Validate() const {
    // An empty controller passes although it has no default state.
    bool ok = defaultState() != nullptr || states_.empty();
    if (!ok) Log::ErrorF("Animator default state '", defaultState_, "' does not exist");
    // The call stands left of `&& ok` so that it runs, and logs, even after an earlier failure.
    for (const AnimatorState& state : states_)
        for (const AnimatorTransition& t : state.transitions) ok = ValidateTransition(state.name, t) && ok;
    for (const AnimatorTransition& t : anyState_) ok = ValidateTransition("any state", t) && ok;
    return ok;
}

}  // namespace engine
