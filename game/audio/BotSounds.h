#pragma once
// A bot's own sounds, heard from where it stands: a shot for every round its gun fires and a
// footstep loop while it walks. Silent while the sound manager has sound off or is absent.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GunScript;
class HealthScript;
}  // namespace engine

class BotSounds : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr float kWalkingSpeed = 0.6f;  ///< metres per second above which steps are heard

    Clip shotSound;
    Clip stepsLoop;
    engine::Ref<engine::AudioSource> gunSource;    ///< positional, at the bot
    engine::Ref<engine::AudioSource> stepsSource;  ///< positional, looping

    void Start() override;
    void LateUpdate() override;

private:
    static bool SoundOn();
    void PlayNewShots();
    void FollowSteps();

    engine::Ref<engine::GunScript> gun_;
    engine::Ref<engine::HealthScript> health_;
    int roundsHeard_ = 0;
    glm::vec3 lastPosition_{0};
};
