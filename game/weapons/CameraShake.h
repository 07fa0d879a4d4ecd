#pragma once
// The jolt a blast gives the player's view: the camera jitters by a few centimetres and rolls a
// little, dying away within half a second. Near blasts shake hard; far ones barely at all.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

class CameraShake : public engine::Component {
public:
    float maxOffset = 0.06f;  ///< metres of jitter at full strength
    float maxRoll = 2.5f;     ///< degrees of roll at full strength
    float decay = 2.2f;       ///< strength lost per second
    float strength = 0;       ///< 0 still .. 1 the hardest shake

    /// Shake the main camera's rig for a blast at `origin`: full up to `nearRange`, none beyond
    /// `farRange`.
    static void FromBlast(const glm::vec3& origin, float nearRange, float farRange);
    /// Add to the shake, at most to full strength.
    void Add(float amount);

    void LateUpdate() override;
    void OnDisable() override;

private:
    void TakeBack();
    float Jitter();                  ///< -1 .. 1
    engine::RandomState random_{7};  // own stream: a shake never shifts the game's draws
    glm::vec3 offset_{0};
    float roll_ = 0;
};
