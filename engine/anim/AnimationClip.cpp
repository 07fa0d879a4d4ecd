/*
 * Builds keyframed clips and plays them back in two separate ways: as weighted transforms added to
 * a pose, and as messages sent to an object. The builder calls file curves under one track per
 * path and stretch the clip's length as they go. In playback the caller keeps an unwrapped time:
 * LocalTime folds it into the clip for Sample, while FireEvents takes the unwrapped span so that
 * it can tell one loop from the next.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PoseBlend.h"
#include "engine/core/GameObject.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

// Keeps one track per path, so setting the same kind of curve twice replaces it. The reference
// points into a vector and holds only until another track is added.
AnimationClip::Track& AnimationClip::TrackFor(std::string path) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.path == path; });
    if (it != tracks_.end()) return *it;
    return tracks_.emplace_back(Track{std::move(path), {}, {}, {}});
}

void AnimationClip::Extend(float time) {
    if (!explicitLength_) length_ = std::max(length_, time);
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<glm::vec3>> keys,
                                       Interpolation interpolation) {
    Track& track = TrackFor(std::move(path));
    track.position = Curve<glm::vec3>(std::move(keys), interpolation);
    Extend(track.position.endTime());
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, const std::vector<Keyframe<glm::vec3>>& eulerKeys,
                                       Interpolation interpolation) {
    std::vector<Keyframe<glm::quat>> keys;
    for (const auto& k : eulerKeys) keys.push_back({k.time, Transform::Euler(k.value)});
    Track& track = TrackFor(std::move(path));
    track.rotation = Curve<glm::quat>(std::move(keys), interpolation);
    Extend(track.rotation.endTime());
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<glm::vec3>> keys,
                                    Interpolation interpolation) {
    Track& track = TrackFor(std::move(path));
    track.scale = Curve<glm::vec3>(std::move(keys), interpolation);
    Extend(track.scale.endTime());
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function, MessageArg argument) {
    events_.push_back({time, std::move(function), std::move(argument)});
    // Stable, so events at the same time keep the order they were added in.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    Extend(time);
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    length_ = std::max(0.0f, seconds);
    explicitLength_ = true;
    return *this;
}

float AnimationClip::LocalTime(float time, WrapMode wrap) const {
    if (length_ <= 0) return 0;
    if (wrap == WrapMode::Loop) return std::fmod(std::max(time, 0.0f), length_);
    if (wrap == WrapMode::PingPong) {
        // A round trip is twice the length: in a 2 second clip, time 3 folds back to 4 - 3 = 1.
        const float t = std::fmod(std::max(time, 0.0f), 2 * length_);
        return t <= length_ ? t : 2 * length_ - t;
    }
    return std::clamp(time, 0.0f, length_);
}

void AnimationClip::Sample(Transform& root, float localTime, float weight, PoseBlend& pose) const {
    for (const Track& track : tracks_) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        // A path that finds no child is skipped; the other tracks still play.
        if (!target) continue;
        if (!track.position.empty()) pose.AddPosition(*target, track.position.Evaluate(localTime), weight);
        if (!track.rotation.empty()) pose.AddRotation(*target, track.rotation.Evaluate(localTime), weight);
        if (!track.scale.empty()) pose.AddScale(*target, track.scale.Evaluate(localTime), weight);
    }
}

bool AnimationClip::Fire(float position, float from, float to, const AnimationEvent& event,
                         GameObject& receiver) const {
    // The span is open at `from` and closed at `to`, so an event at 0.5 fires in the step from 0.4
    // to 0.5 and not again in the one from 0.5 to 0.6. With `from` at 0 an event at 0 falls
    // outside it, hence the second test.
    const bool passed = (from < position && position <= to) || (position == 0 && from == 0);
    if (!passed) return true;
    // The handle shows whether the receiver outlived its own message; if not, FireEvents stops.
    const Ref<GameObject> alive(&receiver);
    receiver.SendMessage(event.function, event.argument, SendMessageOptions::RequireReceiver);
    return static_cast<bool>(alive);
}

void AnimationClip::FireEvents(float from, float to, WrapMode wrap, GameObject& receiver) const {
    if (to <= from || events_.empty()) return;
    const bool repeats = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length_ > 0;
    const int firstPass = repeats ? static_cast<int>(std::floor(from / length_)) : 0;
    const int lastPass = repeats ? static_cast<int>(std::floor(to / length_)) : 0;
    // Each pass puts the events at their unwrapped times. With length 2, a looping step from 3.5
    // to 4.5 covers passes 1 and 2; an event at 0.25 lands on 2.25 and 4.25, and only the latter
    // fires.
    for (int pass = std::max(firstPass, 0); pass <= lastPass; ++pass) {
        const bool backwards = wrap == WrapMode::PingPong && pass % 2 == 1;
        for (const AnimationEvent& event : events_) {
            const float inPass = backwards ? length_ - event.time : event.time;
            if (!Fire(pass * length_ + inPass, from, to, event, receiver)) return;
        }
    }
}

}  // namespace engine
