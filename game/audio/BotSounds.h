#pragma once
// A bot's own sounds, heard from where it stands: a shot for every round its gun fires and a
// footstep loop while it moves, walking, running or crouching as its brain has it, on the ground
// under its feet. Silent while the sound manager has sound off or is absent.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/level/LevelData.h"
#include "game/audio/FootstepLoops.h"

namespace engine {
class AIBaseScript;
class AudioSource;
class GunScript;
class HealthScript;
}  // namespace engine

class BotSounds : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr float kWalkingSpeed = 0.6f;  ///< metres per second above which steps are heard
    static constexpr float kGroundCheck = 0.3f;   ///< seconds between looks at the ground

    Clip shotSound;
    /// Steps heard when the sound manager carries no footstep loops for the gait and ground.
    Clip stepsLoop;
    engine::Ref<engine::AudioSource> gunSource;    ///< positional, at the bot
    engine::Ref<engine::AudioSource> stepsSource;  ///< positional, looping

    void Start() override;
    void LateUpdate() override;

private:
    void PlayNewShots();
    void FollowSteps();
    /// Walk or run by the smoothed speed against the brain's two paces; crouch when it crouches.
    Gait CurrentGait() const;
    /// The surface tag of the level geometry under the feet, looked at every kGroundCheck seconds.
    engine::SurfaceTag Ground();
    Clip StepsFor(Gait gait, engine::SurfaceTag ground) const;

    engine::Ref<engine::GunScript> gun_;
    engine::Ref<engine::HealthScript> health_;
    engine::Ref<engine::AIBaseScript> brain_;
    int roundsHeard_ = 0;
    glm::vec3 lastPosition_{0};
    float speed_ = 0;  ///< smoothed over a few frames, so a stutter does not flip the loop
    engine::SurfaceTag ground_ = engine::SurfaceTag::Concrete;
    float nextGroundCheck_ = 0;
};
