/*
 * Plays named clips on one object, several at once while they cross-fade. Play and CrossFade only
 * set the enabled flag, time, weight and fades of the states; Advance then moves the enabled ones
 * on, and Step fires their events and adds their weighted samples to the shared pose_. The pose is
 * applied once, after the states have had their turn.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // Copied first, because the next call moves clip away.
    std::string name = clip->name();
    AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    // Overwritten in place, so pointers handed out earlier stay valid but now see the new clip's
    // state.
    if (AnimationState* existing = Named(name)) {
        *existing = AnimationState(std::move(name), std::move(clip));
        return;
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

AnimationState* Animation::Named(std::string_view name) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name == name; });
    return it == states_.end() ? nullptr : it->get();
}

AnimationState* Animation::operator[](std::string_view name) const {
    return Named(name);
}

void Animation::BeginPlay(AnimationState& state) {
    state.enabled = true;
    state.time = 0;
}

void Animation::Halt(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
    state.StopFade();
}

bool Animation::Play() {
    return !states_.empty() && Play(states_.front()->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Named(name);
    if (!state) {
        Log::ErrorF("Animation on '", gameObject().name, "' has no clip '", name, "'");
        return false;
    }
    for (const auto& other : states_)
        if (other.get() != state) Halt(*other);
    // A clip that is already playing keeps its time; Play does not restart it.
    if (!state->enabled) BeginPlay(*state);
    state->weight = 1;
    state->StopFade();
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* state = Named(name);
    // Play handles both cases: it logs an unknown name, and it cuts straight over when the length
    // would make the rate below infinite or negative.
    if (!state || fadeLength <= 0) {
        Play(name);
        return;
    }
    if (!state->enabled) BeginPlay(*state);
    // A fade of 0.25 s asks for a rate of 4 weight units a second.
    state->FadeTo(1, 1 / fadeLength);
    for (const auto& other : states_)
        if (other.get() != state && other->enabled) other->FadeTo(0, 1 / fadeLength);
}

void Animation::Stop() {
    for (const auto& state : states_) Halt(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Named(name)) Halt(*state);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = Named(name);
    return state && state->enabled;
}

void Animation::OnEnable() {
    AnimatedComponent::OnEnable();
    if (playAutomatically) Play();
}

void Animation::Step(AnimationState& state, float deltaTime) {
    const float before = state.time;
    state.time += deltaTime * state.speed;
    state.clip().FireEvents(before, state.time, state.wrapMode, gameObject());
    if (!state.enabled) return;  // an event stopped it
    state.clip().Sample(transform(), state.clip().LocalTime(state.time, state.wrapMode), state.weight, pose_);
    // Halted only after sampling, so the last step still reaches the pose.
    if (state.wrapMode == WrapMode::Once && state.time >= state.length()) Halt(state);
}

void Animation::Advance(float deltaTime, float /*unscaledDeltaTime*/) {
    if (deltaTime <= 0) return;
    // Indexed because an event handler may add a clip and grow states_; the states live behind
    // unique_ptr, so the reference below survives that.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = *states_[i];
        if (!state.enabled) continue;
        if (state.StepFade(deltaTime))
            Step(state, deltaTime);
        else
            Halt(state);
    }
    pose_.Apply();
}

}  // namespace engine
