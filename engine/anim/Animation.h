#pragma once
// The legacy animation component: clips by name, played one at a time or cross-faded, with the
// clips' events sent to its object. It plays in scaled time. When enabled it plays its first clip
// if `playAutomatically` is set.
//   animation.AddClip(fireClip);
//   if (!animation.isPlaying()) animation.Play("Fire");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseBlend.h"

namespace engine {

class Animation : public AnimatedComponent {
public:
    bool playAutomatically = true;

    /// Add a clip under its own name or another one; the first clip added is the default clip.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// The named clip's playback state, or null.
    AnimationState* operator[](std::string_view name) const;
    /// The default clip's playback state, or null without clips.
    AnimationState* defaultState() const { return states_.empty() ? nullptr : states_.front().get(); }

    /// Play the default clip, or the named one, at full weight and stop every other. A clip that
    /// is already playing carries on from where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// Fade the named clip in over `fadeLength` seconds (starting it if needed) and the others out.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void OnEnable() override;
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    AnimationState* Named(std::string_view name) const;
    static void BeginPlay(AnimationState& state);
    static void Halt(AnimationState& state);
    /// One frame of one clip: time, events, its share of the pose; a clip played once stops at its end.
    void Step(AnimationState& state, float deltaTime);

    std::vector<std::unique_ptr<AnimationState>> states_;
    PoseBlend pose_;
};

}  // namespace engine
