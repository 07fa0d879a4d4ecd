#pragma once
// The minigun: its barrels spin up while firing or aiming and a servo whine follows the spin. Rounds
// leave the barrels only once they turn fast enough.
#include <glm/vec3.hpp>

#include "game/weapons/ClipShooter.h"

class minigun : public ClipShooter {
public:
    static constexpr float kFullSpin = 600;  ///< degrees per second

    engine::Ref<engine::GameObject> barrels;      ///< the turning barrel cluster
    glm::vec3 barrelrotatedirection{0, 0, 1};     ///< spin axis in the barrels' own space
    float barrelsrotatespeed = 0;                 ///< target spin, degrees per second
    engine::Ref<engine::AudioSource> servoSound;  ///< motor whine, pitch follows the spin
    float minimumFireSpin = 450;                  ///< spin needed before rounds leave the barrels

    /// Set the target spin while the weapon is active.
    void SetBarrelsRotateSpeed(float n);
    float spin() const { return spin_; }

    void fire() override;
    void Update() override;

protected:
    void OnPose(GunPose pose) override;
    void ReportFiring(bool shot) override;

private:
    void Spin(float dt);

    float spin_ = 0;
    float targetPitch_ = 0.3f;
};
