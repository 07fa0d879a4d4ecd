#pragma once
// The health-kit arm shown while a kit is used: each "melee" plays one of its injector strokes,
// picked at random, with the stroke sound, and a moment later sends the ray firer's melee ray.
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
}  // namespace engine
class raycastfire;

class InsulinHandlerScript : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> attackSound;  ///< the stroke
    engine::Ref<engine::AudioSource> myAudioSource;
    std::vector<std::shared_ptr<const engine::AnimationClip>> attackAnims;  ///< strokes, one picked each time
    engine::Ref<engine::GameObject> rayfirer;                               ///< carrier of the ray firer
    float firedelay = 0.2f;  ///< seconds of scaled time from the stroke to the ray

    /// One stroke, unless one is still playing.
    void melee();

    void Awake() override;

    VASK_MESSAGES(engine::Component, engine::Msg("melee", &InsulinHandlerScript::melee))

private:
    void PlayStrokeSound();
    engine::Routine FireAfterDelay();

    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<engine::Animation> myanimation;
};
