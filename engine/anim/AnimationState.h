#pragma once
// One clip of a legacy Animation and how it is playing: time, speed, weight and wrap mode.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
        : name(std::move(name)), wrapMode(clip->wrapMode()), clip_(std::move(clip)) {}

    std::string name;
    float time = 0;  ///< seconds played
    float speed = 1;
    float weight = 0;  ///< share of the blended pose
    WrapMode wrapMode;
    bool enabled = false;  ///< playing

    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }

    /// Move the weight toward `target` by `perSecond` each second (a cross-fade).
    void FadeTo(float target, float perSecond) {
        fadeTarget_ = target;
        fadeSpeed_ = perSecond;
    }
    /// One frame of fading; false once the state has faded out.
    bool StepFade(float deltaTime);
    void StopFade() { fadeSpeed_ = 0; }

private:
    std::shared_ptr<const AnimationClip> clip_;
    float fadeTarget_ = 0;
    float fadeSpeed_ = 0;  // 0: not fading
};

}  // namespace engine
