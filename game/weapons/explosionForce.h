#pragma once
// An explosion (a grenade's or a rocket's): on its first frame it pushes every body within
// `radius` away and upwards, and wounds every enemy there — once per part of the enemy it
// reaches. Up to `lethalRadius` the blow kills and throws the body as a ragdoll; beyond it the
// wound weakens to nothing at `radius`. Walls shelter: only what the blast can see from its centre
// is hurt or pushed. It shakes the player's view by distance, sounds one of its blasts (never the
// same one twice in a row) and clears itself away after `waitTime`.
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Collider;
class HealthScript;
}  // namespace engine

class explosionForce : public engine::Component {
public:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    float radius = 7;     ///< reach of the push and the wounds, metres
    float power = 220;    ///< explosion impulse at the centre
    float waitTime = 3;   ///< seconds until the explosion object removes itself
    float damage = 2500;  ///< per part of an enemy within `lethalRadius`
    /// Entry 0 holds the blast played last; shared by every copy of one template.
    std::shared_ptr<Clips> explodeSounds;
    glm::quat myrotation{1, 0, 0, 0};    ///< fixed world rotation of the effect
    float lethalRadius = 3.5f;           ///< within it the full `damage`
    float woundDamage = 40;              ///< per part just beyond `lethalRadius`, falling to 0 at `radius`
    float throwSpeed = 9;                ///< m/s a killed body is thrown at, at the centre
    float shakeNear = 6, shakeFar = 40;  ///< full view shake up to, none beyond, metres
    float scorchSize = 3;                ///< metres across the mark left on the ground
    engine::Ref<engine::AudioSource> myAudioSource;  ///< positional, on the explosion
    int shooterID = -1;  ///< who set it off, told to the soldiers it hits as a bullet's shooter is

    void Start() override;

    /// Damage the blast deals to one part of an enemy `distance` metres from its centre.
    float DamageAt(float distance) const;

private:
    void PlayBlast();
    void Blast();
    void LeaveScorch() const;
    /// Nothing static stands between the centre and the collider.
    bool InSight(const engine::Collider& victim) const;
    void ThrowKilled(const std::vector<engine::HealthScript*>& struck);
};
